/*
 * Builds the IPP requests that create a sheet's job and bring it its document, and the UUID that
 * marks the job. NewJobUuid takes sixteen bytes from RandomBytes and sets the version 4 and
 * variant bits before formatting them as a URN, which CreateJobRequest puts on the job as
 * job-uuid. SendDocumentRequest is then addressed to the number that JobNumber reads from the
 * creation's answer.
 */
#include "platform/devices/printer/cups_job_requests.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <random>

namespace {

using UuidBytes = std::array<unsigned, 16>;

// The system's random bytes; where they cannot be had (std::random_device throws then), bytes
// mixed from what tells this job from any other: the time in nanoseconds, the process and a
// count of the process's jobs.
UuidBytes RandomBytes() {
  UuidBytes bytes{};
  try {
    std::random_device random;
    // Each 32-bit draw gives only its low byte.
    for (unsigned& byte : bytes) byte = random() & 0xff;
    return bytes;
  } catch (const std::exception&) {
  }
  // Counts the fallback's calls within the process, so two jobs mixed in the same nanosecond still
  // get different seeds.
  static std::atomic<std::uint64_t> jobs = 0;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto since = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // seed_seq keeps only the low 32 bits of each value, so each clock's count also goes in shifted
  // right by 32 to bring in its high half.
  std::seed_seq seed{now, now >> 32, since, since >> 32, static_cast<std::uint64_t>(getpid()), jobs++};
  std::mt19937 mixed(seed);
  for (unsigned& byte : bytes) byte = mixed() & 0xff;
  return bytes;
}

}  // namespace

std::string NewJobUuid() {
  UuidBytes bytes = RandomBytes();
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // the version
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the variant
  // The URN takes 9 characters for the prefix and 36 for the UUID, 46 bytes with the terminator.
  char uuid[48];
  std::snprintf(uuid, sizeof uuid, "urn:uuid:%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return uuid;
}

Ipp CreateJobRequest(const PrintQueue& queue, const char* title, const JobOptions& options, const std::string& uuid) {
  Ipp request = QueueRequest(IPP_OP_CREATE_JOB, queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
  options.Encode(request.get(), IPP_TAG_OPERATION);
  options.Encode(request.get(), IPP_TAG_JOB);
  ippAddString(request.get(), IPP_TAG_JOB, IPP_TAG_URI, "job-uuid", nullptr, uuid.c_str());
  return request;
}

Ipp SendDocumentRequest(const PrintQueue& queue, int job, const char* title, const char* format,
                        const JobOptions& options) {
  Ipp request = JobRequest(IPP_OP_SEND_DOCUMENT, queue, job);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
  // Marks this as the job's only document, so no further document is awaited.
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
  options.Encode(request.get(), IPP_TAG_OPERATION);
  options.Encode(request.get(), IPP_TAG_DOCUMENT);
  return request;
}

int JobNumber(const Answer& answer) {
  // An unsuccessful answer gives 0 even if it carries a job-id, and the caller reads 0 as no job
  // made.
  ipp_attribute_t* job = answer.Successful() ? ippFindAttribute(answer.ipp.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
  return job ? ippGetInteger(job, 0) : 0;
}
