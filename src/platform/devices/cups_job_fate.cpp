#include "platform/devices/cups_job_fate.h"

#include <memory>

#include "platform/devices/cups_connection.h"

namespace {

struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A request about the job on the destination's queue.
Ipp JobRequest(ipp_op_t operation, const cups_dest_t& dest, int job) {
  Ipp request(ippNewRequest(operation));
  const char* printer = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer ? printer : "");
  ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return request;
}

// The server's answer, or null when none came. (cupsLastError is no guide here: a request
// that got no answer leaves the status of the one before.) Sent without waiting for a
// "100 Continue", which libcups's own requests wait a second for, past the connection's steps.
Ipp Ask(http_t* http, const Ipp& request) {
  httpClearFields(http);
  httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(http, ippLength(request.get()));
  if (httpPost(http, "/") != 0) return nullptr;
  ipp_state_t state = IPP_STATE_IDLE;
  while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR) state = ippWrite(http, request.get());
  return Ipp(state == IPP_STATE_DATA ? cupsGetResponse(http, "/") : nullptr);
}

enum class State { Printed, Ended, Waiting, Unknown };

State JobState(http_t* http, const cups_dest_t& dest, int job) {
  Ipp request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, dest, job);
  static const char* const kWanted[] = {"job-state", "number-of-documents"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  Ipp answer = Ask(http, request);
  if (!answer) return State::Unknown;
  if (ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND) return State::Ended;
  ipp_attribute_t* state = ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM);
  if (ippGetStatusCode(answer.get()) > IPP_STATUS_OK_CONFLICTING || !state) return State::Unknown;
  ipp_attribute_t* documents = ippFindAttribute(answer.get(), "number-of-documents", IPP_TAG_INTEGER);
  switch (static_cast<ipp_jstate_t>(ippGetInteger(state, 0))) {
    case IPP_JSTATE_PROCESSING:
      return State::Printed;
    case IPP_JSTATE_COMPLETED:
      // The server also ends a job whose document never came, with nothing printed.
      return documents && ippGetInteger(documents, 0) > 0 ? State::Printed : State::Ended;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
      return State::Ended;
    default:  // pending, held (its document still to come) or stopped: it could print later
      return State::Waiting;
  }
}

}  // namespace

JobFate SettleJob(const cups_dest_t& dest, int job, const std::function<double()>& secondsLeft) {
  CupsConnection connection(secondsLeft);
  // A job that moves on between the question and the cancel (it started printing, or ended)
  // is asked about again.
  for (int asked = 0; asked < 3 && connection.get(); ++asked) {
    switch (JobState(connection.get(), dest, job)) {
      case State::Printed:
        return JobFate::Printed;
      case State::Ended:
        return JobFate::NotPrinted;
      case State::Unknown:
        return JobFate::Unknown;
      case State::Waiting:
        break;
    }
    Ipp answer = Ask(connection.get(), JobRequest(IPP_OP_CANCEL_JOB, dest, job));
    if (!answer) return JobFate::Unknown;
    if (ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING) return JobFate::NotPrinted;
  }
  return JobFate::Unknown;
}
