#include "platform/devices/printer/cups_job_fate.h"

#include <optional>
#include <string_view>

#include "platform/devices/printer/cups_connection.h"

namespace {

enum class State { Printed, Ended, Waiting, Unknown };

// `refusal`: the server's words when it refused to answer.
State JobState(CupsConnection& connection, const PrintQueue& queue, int job, std::string& refusal) {
  Ipp request = JobRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue, job);
  static const char* const kWanted[] = {"job-state", "number-of-documents"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  Answer answer = Ask(connection, queue, request.get());
  if (answer.ipp && ippGetStatusCode(answer.ipp.get()) == IPP_STATUS_ERROR_NOT_FOUND) return State::Ended;
  ipp_attribute_t* state = answer.ipp ? ippFindAttribute(answer.ipp.get(), "job-state", IPP_TAG_ENUM) : nullptr;
  if (!answer.Successful() || !state) {
    refusal = answer.Refusal();
    return State::Unknown;
  }
  ipp_attribute_t* documents = ippFindAttribute(answer.ipp.get(), "number-of-documents", IPP_TAG_INTEGER);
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

// The number of this user's unfinished job on the queue that carries the UUID; 0 when there
// is none, nothing when the server could not be asked or refused (`refusal`, in its words). A
// job found this way never got its document, so it cannot have completed: one that has ended
// is no longer in the list.
std::optional<int> FindJob(CupsConnection& connection, const PrintQueue& queue, const std::string& uuid,
                           std::string& refusal) {
  Ipp request = QueueRequest(IPP_OP_GET_JOBS, queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
  static const char* const kWanted[] = {"job-id", "job-uuid"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  Answer answer = Ask(connection, queue, request.get());
  if (!answer.Successful()) {
    refusal = answer.Refusal();
    return std::nullopt;
  }
  // Each job's attributes, in any order, end where a separator (no name) or the answer does.
  int job = 0;
  bool marked = false;
  for (ipp_attribute_t* attribute = ippFirstAttribute(answer.ipp.get());;
       attribute = ippNextAttribute(answer.ipp.get())) {
    const char* name = attribute ? ippGetName(attribute) : nullptr;
    if (!name) {
      if (marked && job > 0) return job;
      if (!attribute) return 0;
      job = 0;
      marked = false;
    } else if (std::string_view(name) == "job-id") {
      job = ippGetInteger(attribute, 0);
    } else if (std::string_view(name) == "job-uuid") {
      const char* value = ippGetString(attribute, 0, nullptr);
      marked = value && uuid == value;
    }
  }
}

}  // namespace

SettledJob SettleJob(const PrintQueue& queue, int job, const std::string& uuid,
                     const std::function<double()>& secondsLeft, const ServerTerms& terms) {
  CupsConnection connection(secondsLeft, terms);
  std::string refusal;  // the server's words when it refused a question about the job
  auto unknown = [&] {
    return refusal.empty() ? SettledJob{JobFate::Unknown} : SettledJob{JobFate::QuestionRefused, refusal};
  };
  if (job == 0) {
    std::optional<int> found = FindJob(connection, queue, uuid, refusal);
    if (!found) return unknown();
    if (*found == 0) return {JobFate::NotPrinted};
    job = *found;
  }
  // A job that moves on between the question and the cancel (it started printing, or ended)
  // is asked about again.
  for (int asked = 0; asked < 3 && connection.get(); ++asked) {
    switch (JobState(connection, queue, job, refusal)) {
      case State::Printed:
        return {JobFate::Printed};
      case State::Ended:
        return {JobFate::NotPrinted};
      case State::Unknown:
        return unknown();
      case State::Waiting:
        break;
    }
    Answer cancelled = Ask(connection, queue, JobRequest(IPP_OP_CANCEL_JOB, queue, job).get());
    if (!cancelled.Came()) return {JobFate::Unknown};
    if (cancelled.Successful()) return {JobFate::NotPrinted};
    // The server says "not possible" of a job that has moved on; anything else is a refusal.
    if (!cancelled.ipp || ippGetStatusCode(cancelled.ipp.get()) != IPP_STATUS_ERROR_NOT_POSSIBLE) {
      return {JobFate::CancelRefused, cancelled.Reason()};
    }
  }
  return {JobFate::Unknown};
}
