#include "platform/devices/printer/cups_connection.h"

#include <utility>

CupsConnection::CupsConnection(std::function<double()> secondsLeft, ServerTerms terms)
    : secondsLeft_(std::move(secondsLeft)), terms_(std::move(terms)) {
  Connect();
}

void CupsConnection::Connect() {
  int connectMs = static_cast<int>(SecondsLeft() * 1000);
  if (connectMs <= 0) {
    gaveUp_ = true;
    return;
  }
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr);
  if (!http_) {
    gaveUp_ = SecondsLeft() <= 0;
    return;
  }
  httpSetTimeout(http_, kWaitStepSeconds, &CupsConnection::Step, this);
  // The upgrade to encryption is a request and answer of its own, its waits bounded as any.
  if (terms_.encrypted && httpEncryption(http_, HTTP_ENCRYPTION_REQUIRED) != 0) {
    Close();
    return;
  }
  // Kept as "scheme data", set as the two.
  if (std::size_t space = terms_.credentials.find(' '); space != std::string::npos) {
    httpSetAuthString(http_, terms_.credentials.substr(0, space).c_str(),
                      terms_.credentials.substr(space + 1).c_str());
  }
}

ServerTerms CupsConnection::Terms() const {
  ServerTerms terms = terms_;
  if (const char* credentials = http_ ? httpGetAuthString(http_) : nullptr) terms.credentials = credentials;
  return terms;
}

void CupsConnection::Reconnect(bool encrypted) {
  terms_ = Terms();
  terms_.encrypted = terms_.encrypted || encrypted;
  Close();
  Connect();
}

void CupsConnection::Close() {
  if (http_) httpClose(http_);
  http_ = nullptr;
}

std::string CupsConnection::ServerAddress() {
  std::string server = cupsServer();
  return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

// The time left with a step to spare, less the reserve.
double CupsConnection::SecondsLeft() const { return secondsLeft_() - kWaitStepSeconds - reserve_; }

// libcups calls this after each step of waiting for the server: 1 waits on, 0 gives up.
int CupsConnection::Step(http_t*, void* data) {
  auto* connection = static_cast<CupsConnection*>(data);
  if (connection->SecondsLeft() > 0) return 1;
  connection->gaveUp_ = true;
  return 0;
}
