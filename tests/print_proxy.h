#pragma once
// A faulty way to a real print server, for the tests of what the program says about a page
// when the connection breaks or the answer comes late: a socket in a scratch folder whose
// connections are forwarded byte for byte, both ways, to the server's own socket. The first
// connection (the one that carries the job) has the fault:
// - closed, at both ends, once a number of bytes of the requests has gone through, counted
//   from the connection's start, from the start of the request that creates the job, from
//   the start of the page's document (its Send-Document request) or from the document's end;
// - the answers that follow one of those places held back for a while, then passed on.
// Later connections (the program asking what became of the job) pass freely, or are closed
// at once when the server is to be out of reach for them too. A slow server is slow on every
// connection: each answer comes that much later than the server gave it.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "real_parts.h"
#include "socket_listener.h"

// Where the job's requests lie in the bytes a client has sent so far. The program sends a
// document in chunks and every other request with its length, so the document is the first
// request with a chunked body; its end is known once its last (empty) chunk has come. The
// job's creation is the first Create-Job request (its operation follows the IPP version).
struct RequestPlaces {
  std::optional<std::size_t> jobCreation, documentStart, documentEnd;
};

inline RequestPlaces FindRequests(std::string_view requests) {
  constexpr std::string_view kBlankLine = "\r\n\r\n", kLength = "\r\nContent-Length: ";
  constexpr std::string_view kCreateJob("\x00\x05", 2);
  RequestPlaces places;
  for (std::size_t at = 0;;) {
    std::size_t headersEnd = requests.find(kBlankLine, at);
    if (headersEnd == std::string_view::npos) return places;
    std::string_view headers = requests.substr(at, headersEnd + 2 - at);
    std::size_t body = headersEnd + kBlankLine.size();
    if (headers.find("\r\nTransfer-Encoding: chunked\r\n") != std::string_view::npos) {
      places.documentStart = at;
      for (std::size_t chunk = body;;) {
        std::size_t lineEnd = requests.find("\r\n", chunk);
        if (lineEnd == std::string_view::npos) return places;
        std::size_t size = std::strtoul(std::string(requests.substr(chunk, lineEnd - chunk)).c_str(), nullptr, 16);
        chunk = lineEnd + 2 + size + 2;  // the chunk's line, its bytes and their line end
        if (size == 0) {
          if (chunk <= requests.size()) places.documentEnd = chunk;
          return places;
        }
      }
    }
    if (!places.jobCreation && body + 4 <= requests.size() && requests.substr(body + 2, 2) == kCreateJob) {
      places.jobCreation = at;
    }
    std::size_t length = headers.find(kLength);
    if (length == std::string_view::npos) return places;
    at = body + std::strtoul(std::string(headers.substr(length + kLength.size())).c_str(), nullptr, 10);
  }
}

class PrintProxy {
 public:
  enum class Mark { ConnectionStart, JobCreation, DocumentStart, DocumentEnd };
  struct Fault {
    std::optional<std::size_t> cutAfter = {};  // bytes of requests let through from `cutFrom`
    Mark cutFrom = Mark::ConnectionStart;
    double holdSeconds = 0;               // how late the answers after `holdFrom` come
    Mark holdFrom = Mark::DocumentEnd;
    bool laterConnectionsClosed = false;  // the server out of reach after the first connection
    double slowSeconds = 0;               // how late every answer comes, on every connection
  };

  PrintProxy(const real::TempDir& scratch, std::string server, Fault fault)
      : server_(std::move(server)),
        fault_(fault),
        listener_(std::in_place, scratch / "proxy.sock", [this](int client) { Accept(client); }) {}
  ~PrintProxy() {
    listener_->Stop();
    for (std::thread& forwarding : forwardings_) forwarding.join();
  }
  PrintProxy(const PrintProxy&) = delete;
  PrintProxy& operator=(const PrintProxy&) = delete;

  const std::string& Socket() const { return listener_->Path(); }
  int Connections() const { return connections_; }
  int OpenConnections() const { return open_; }
  // The fault has struck: the connection was cut, or an answer is being held back or slowed.
  bool Struck() const { return struck_; }

 private:
  using Clock = std::chrono::steady_clock;

  void Accept(int client) {
    bool first = connections_++ == 0;
    if (!first && fault_.laterConnectionsClosed) {
      close(client);
      return;
    }
    ++open_;
    forwardings_.emplace_back([this, client, first] {
      Forward(client, first ? fault_ : Fault{.slowSeconds = fault_.slowSeconds});
      --open_;
    });
  }

  static bool SendAll(int fd, std::string_view bytes) {
    for (ssize_t sent = 0; !bytes.empty(); bytes.remove_prefix(sent)) {
      sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
    }
    return true;
  }

  void Forward(int client, const Fault& fault) {
    int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = SocketListener::Address(server_);
    std::string requests;  // every byte the client has sent
    std::size_t forwarded = 0;
    // Answers held back, in order, each with the moment it is passed on.
    std::deque<std::pair<Clock::time_point, std::string>> held;
    std::optional<Clock::time_point> holdEnd;  // when the answers the fault holds back go on
    bool serverOpen = connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    // The server may end the connection while its answer is held: the client still gets it late.
    while (serverOpen || !held.empty()) {
      int timeout = held.empty() ? -1 : MillisecondsUntil(held.front().first);
      pollfd waits[3] = {{client, POLLIN, 0}, {serverOpen ? server : -1, POLLIN, 0}, {listener_->StopFd(), POLLIN, 0}};
      if (poll(waits, 3, timeout) < 0 || waits[2].revents) break;
      char buffer[65536];
      if (waits[0].revents) {
        ssize_t got = read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        requests.append(buffer, got);
        std::size_t cut = CutAt(fault, requests);
        std::size_t until = std::max(forwarded, std::min(cut, requests.size()));
        if (!SendAll(server, std::string_view(requests).substr(forwarded, until - forwarded))) break;
        forwarded = until;
        if (forwarded >= cut) {
          struck_ = true;
          break;
        }
      }
      if (waits[1].revents) {
        ssize_t got = read(server, buffer, sizeof buffer);
        if (got <= 0) {
          serverOpen = false;
        } else {
          Clock::time_point release = Clock::now() + Milliseconds(fault.slowSeconds);
          if (fault.slowSeconds > 0) struck_ = true;
          std::optional<std::size_t> holdFrom = MarkAt(fault.holdFrom, requests);
          if (fault.holdSeconds > 0 && holdFrom && forwarded >= *holdFrom) {
            if (!holdEnd) holdEnd = Clock::now() + Milliseconds(fault.holdSeconds);
            struck_ = true;
            release = std::max(release, *holdEnd);
          }
          if (!held.empty()) release = std::max(release, held.back().first);
          held.emplace_back(release, std::string(buffer, got));
        }
      }
      bool sent = true;
      for (; sent && !held.empty() && held.front().first <= Clock::now(); held.pop_front()) {
        sent = SendAll(client, held.front().second);
      }
      if (!sent) break;
    }
    close(server);
    close(client);
  }

  static std::chrono::milliseconds Milliseconds(double seconds) {
    return std::chrono::milliseconds(static_cast<int>(seconds * 1000));
  }

  static int MillisecondsUntil(Clock::time_point moment) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(moment - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
  }

  // Where a mark lies in the requests, once they have reached it.
  static std::optional<std::size_t> MarkAt(Mark mark, std::string_view requests) {
    RequestPlaces places = FindRequests(requests);
    switch (mark) {
      case Mark::ConnectionStart:
        return 0;
      case Mark::JobCreation:
        return places.jobCreation;
      case Mark::DocumentStart:
        return places.documentStart;
      case Mark::DocumentEnd:
        return places.documentEnd;
    }
    return std::nullopt;
  }

  // How many of the requests' bytes may go through before the connection is cut.
  static std::size_t CutAt(const Fault& fault, std::string_view requests) {
    if (!fault.cutAfter) return std::string_view::npos;
    std::optional<std::size_t> mark = MarkAt(fault.cutFrom, requests);
    return mark ? *mark + *fault.cutAfter : std::string_view::npos;
  }

  std::string server_;
  Fault fault_;
  std::atomic<int> connections_ = 0;
  std::atomic<int> open_ = 0;
  std::atomic<bool> struck_ = false;
  std::vector<std::thread> forwardings_;
  std::optional<SocketListener> listener_;  // last: its thread uses the members above
};
