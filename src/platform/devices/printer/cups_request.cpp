#include "platform/devices/printer/cups_request.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// An answer's body as ippReadIO takes it in.
struct Body {
  std::vector<ipp_uchar_t> bytes;
  std::size_t read = 0;
};

ssize_t ReadBody(void* data, ipp_uchar_t* buffer, size_t length) {
  auto* body = static_cast<Body*>(data);
  std::size_t count = std::min(length, body->bytes.size() - body->read);
  std::memcpy(buffer, body->bytes.data() + body->read, count);
  body->read += count;
  return static_cast<ssize_t>(count);
}

// Challenges answered, upgrades made, for one request at most: libcups's own limit on its
// tries with the local user's credentials.
constexpr int kMostRetries = 3;

bool Post(http_t* http, const PrintQueue& queue, ipp_t* request, std::span<const std::uint8_t> document) {
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  // The credentials found for an earlier challenge, sent unasked as libcups sends them.
  if (const char* credentials = httpGetAuthString(http)) httpSetField(http, HTTP_FIELD_AUTHORIZATION, credentials);
  // A length of 0 sends the body in chunks.
  httpSetLength(http, document.empty() ? ippLength(request) : 0);
  if (httpPost(http, queue.resource.c_str()) != 0) return false;
  // From its start, also when it goes again.
  ippSetState(request, IPP_STATE_IDLE);
  ipp_state_t state = IPP_STATE_IDLE;
  while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR) state = ippWrite(http, request);
  if (state != IPP_STATE_DATA) return false;
  if (document.empty()) return true;
  return httpWrite2(http, reinterpret_cast<const char*>(document.data()), document.size()) ==
             static_cast<ssize_t>(document.size()) &&
         httpWrite2(http, "", 0) == 0;
}

Answer Read(CupsConnection& connection) {
  http_t* http = connection.get();
  http_status_t status = HTTP_STATUS_CONTINUE;
  while (status == HTTP_STATUS_CONTINUE) status = httpUpdate(http);
  if (status == HTTP_STATUS_ERROR) return {};
  if (status != HTTP_STATUS_OK) {
    httpFlush(http);
    return {nullptr, httpStatus(status), status};
  }
  Body body;
  char piece[4096];
  for (ssize_t got; (got = httpRead2(http, piece, sizeof piece)) > 0;) {
    body.bytes.insert(body.bytes.end(), piece, piece + got);
  }
  // A wait given up or a connection broken stops the body short.
  if (connection.GaveUp() || connection.Error() || httpGetState(http) != HTTP_STATE_WAITING) return {};
  Ipp answer(ippNew());
  if (ippReadIO(&body, ReadBody, 1, nullptr, answer.get()) != IPP_STATE_DATA) return {};
  return {std::move(answer), {}, status};
}

// Whether the request may go again: a challenge answered, or encryption to be made.
bool MayRetry(const Answer& answer, http_t* http, const PrintQueue& queue) {
  if (answer.status == HTTP_STATUS_UPGRADE_REQUIRED) return true;
  return answer.status == HTTP_STATUS_UNAUTHORIZED &&
         cupsDoAuthentication(http, "POST", queue.resource.c_str()) == 0;
}

}  // namespace

PrintQueue QueueOf(const cups_dest_t& dest) {
  const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (!uri || httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                              &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
    return {uri ? uri : "", "/"};
  }
  return {uri, resource};
}

Ipp QueueRequest(ipp_op_t operation, const PrintQueue& queue) {
  Ipp request(ippNewRequest(operation));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, queue.uri.c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

Ipp JobRequest(ipp_op_t operation, const PrintQueue& queue, int job) {
  Ipp request = QueueRequest(operation, queue);
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  return request;
}

std::string Answer::Reason() const {
  if (!ipp) return refusal;
  ipp_attribute_t* message = ippFindAttribute(ipp.get(), "status-message", IPP_TAG_TEXT);
  const char* words = message ? ippGetString(message, 0, nullptr) : nullptr;
  return words && *words ? words : ippErrorString(ippGetStatusCode(ipp.get()));
}

Answer Ask(CupsConnection& connection, const PrintQueue& queue, ipp_t* request,
           std::span<const std::uint8_t> document) {
  // After an error status libcups's httpPost would connect anew itself, waiting 30 s.
  if (connection.get() && httpGetStatus(connection.get()) >= HTTP_STATUS_BAD_REQUEST) connection.Reconnect(false);
  for (int retries = 0;; ++retries) {
    if (!connection.get() || !Post(connection.get(), queue, request, document)) return {};
    Answer answer = Read(connection);
    if (retries == kMostRetries || !MayRetry(answer, connection.get(), queue)) return answer;
    connection.Reconnect(answer.status == HTTP_STATUS_UPGRADE_REQUIRED);
  }
}
