#pragma once
// Collects everything a program writes into a named pipe. A writer cannot seek in a pipe, so
// what it writes arrives whole and in order, even from a writer that seeks back in a file to
// patch what it wrote earlier.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

class PipeCapture {
 public:
  // Makes the pipe and starts reading it at once, so that a writer's open does not block and
  // a writer never waits on a full pipe.
  explicit PipeCapture(const std::string& path) {
    if (mkfifo(path.c_str(), 0600) != 0) return;
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd_ >= 0) reader_ = std::thread([this] { Read(); });
  }
  ~PipeCapture() { Finish(); }
  PipeCapture(const PipeCapture&) = delete;
  PipeCapture& operator=(const PipeCapture&) = delete;

  bool Ready() const { return fd_ >= 0; }

  // What was written, once the writer has closed the pipe (call it after the writer ended).
  const std::string& Finish() {
    finishing_ = true;
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    return bytes_;
  }

 private:
  void Read() {
    char buffer[4096];
    while (true) {
      pollfd ready{fd_, POLLIN, 0};
      poll(&ready, 1, 100);
      ssize_t got = read(fd_, buffer, sizeof buffer);
      if (got > 0) {
        bytes_.append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      // Nothing to read: done once the writer has closed the pipe (read gives 0 after some
      // bytes came) or the caller has finished with it; before a writer comes, read gives 0 too.
      if (finishing_ || (got == 0 && !bytes_.empty())) return;
    }
  }

  int fd_ = -1;
  std::thread reader_;
  std::atomic<bool> finishing_ = false;
  std::string bytes_;
};
