#pragma once
// A unix socket listening in a scratch folder, for the tests' stand-in print servers: a
// thread of its own hands each connection to the owner's function, until the listener is
// stopped. The owner's own loops can watch StopFd() to end with it.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

class SocketListener {
 public:
  SocketListener(std::string path, std::function<void(int connection)> accepted)
      : path_(std::move(path)), accepted_(std::move(accepted)) {
    listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = Address(path_);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 64) != 0 ||
        pipe2(stop_, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "cannot listen on " << path_;
      return;
    }
    thread_ = std::thread([this] { Serve(); });
  }
  ~SocketListener() {
    Stop();
    for (int fd : {listener_, stop_[0], stop_[1]}) close(fd);
  }
  SocketListener(const SocketListener&) = delete;
  SocketListener& operator=(const SocketListener&) = delete;

  const std::string& Path() const { return path_; }
  // Takes no more connections; StopFd() becomes readable, and stays open until the listener
  // is dropped.
  void Stop() {
    if (!thread_.joinable()) return;
    (void)!write(stop_[1], "", 1);
    thread_.join();
  }
  int StopFd() const { return stop_[0]; }

  static sockaddr_un Address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
  }

 private:
  void Serve() {
    pollfd waits[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    while (poll(waits, 2, -1) > 0 && !(waits[1].revents & POLLIN)) {
      int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection >= 0) accepted_(connection);
    }
  }

  std::string path_;
  std::function<void(int)> accepted_;
  int listener_ = -1;
  int stop_[2] = {-1, -1};
  std::thread thread_;
};
