#pragma once
// IPP requests that the program posts itself on a connection whose waits are bounded
// (cups_connection.h), where libcups's own calls would overstep the bound: posted without
// asking for "100 Continue", which libcups waits up to a second for without asking whether
// time is left; and the answer read to its end through the connection's steps, where
// libcups's reader fails an answer whose body comes more than a step after its head.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include <cups/cups.h>

#include "platform/devices/printer/cups_connection.h"

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A destination's queue as requests name it.
struct PrintQueue {
  std::string uri;       // the requests' printer-uri
  std::string resource;  // where they are posted
};

PrintQueue QueueOf(const cups_dest_t& dest);

// A request on the queue from this user.
Ipp QueueRequest(ipp_op_t operation, const PrintQueue& queue);
// A request about a job on the queue from this user.
Ipp JobRequest(ipp_op_t operation, const PrintQueue& queue, int job);

// What came back for a request: the server's answer, read whole; or its refusal to read the
// request (an HTTP error); or nothing, when the wait was given up or the connection broke.
struct Answer {
  Ipp ipp;
  std::string refusal;
  http_status_t status = HTTP_STATUS_ERROR;

  bool Came() const { return ipp || !refusal.empty(); }
  // The server wanted credentials that the program could not give.
  bool Unauthorized() const { return status == HTTP_STATUS_UNAUTHORIZED; }
  bool Successful() const { return ipp && ippGetStatusCode(ipp.get()) <= IPP_STATUS_OK_CONFLICTING; }
  // Why the server turned the request down, in its own words where it gave any.
  std::string Reason() const;
  // The same, only when the server did turn it down; else empty.
  std::string Refusal() const { return Came() && !Successful() ? Reason() : ""; }
};

// Posts the request, then `document` (in chunks) when there is one, and reads the answer.
// A challenge is answered as libcups answers it for its own requests (cupsDoAuthentication:
// the local user's credentials over the local socket, the local certificate, Negotiate, or a
// password from the thread's password callback), and an upgrade to encryption is made when
// the server requires it; the request is then posted again on a new connection.
Answer Ask(CupsConnection& connection, const PrintQueue& queue, ipp_t* request,
           std::span<const std::uint8_t> document = {});
