#pragma once
// A connection of its own to the CUPS server that libcups finds, every wait on it bounded:
// libcups waits for the server in short steps and asks at each whether time is left. The
// connection gives up with a step still to spare, so that it is done before its time is over.
#include <functional>
#include <string>

#include <cups/cups.h>

// What a connection has learnt of how the server wants to be spoken to: the credentials it
// took ("scheme data"), and whether it requires encryption. A new connection starts from them.
struct ServerTerms {
  std::string credentials;
  bool encrypted = false;
};

class CupsConnection {
 public:
  // How long libcups waits before it asks again: each wait ends up to a step before its time.
  static constexpr double kWaitStepSeconds = 0.1;

  // Connects within the time `secondsLeft` gives; it is asked again at every step of a wait.
  explicit CupsConnection(std::function<double()> secondsLeft, ServerTerms terms = {});
  ~CupsConnection() { Close(); }
  CupsConnection(const CupsConnection&) = delete;
  CupsConnection& operator=(const CupsConnection&) = delete;

  // Null when the server could not be reached, or once closed.
  http_t* get() const { return http_; }
  void Close();

  // Connects anew within the time left, keeping the credentials set on the connection, and
  // with encryption from then on when the server asked for it: libcups's own reconnection
  // (httpPost's, after an error status) waits 30 s whatever the time left.
  void Reconnect(bool encrypted);
  ServerTerms Terms() const;

  // From now on the waits end `seconds` earlier: the rest of the time is kept for after them.
  void KeepInReserve(double seconds) { reserve_ = seconds; }

  // A wait was given up for lack of time.
  bool GaveUp() const { return gaveUp_; }
  // The system's error that broke the connection, or 0.
  int Error() const { return http_ ? httpError(http_) : 0; }

  // The server as libcups reaches it: a socket's path, or host and port.
  static std::string ServerAddress();

 private:
  void Connect();
  double SecondsLeft() const;
  static int Step(http_t*, void* data);

  std::function<double()> secondsLeft_;
  double reserve_ = 0;
  bool gaveUp_ = false;
  ServerTerms terms_;
  http_t* http_ = nullptr;
};
