/*
 * Builds the IPP requests for a job sent in two steps, a create and then a single document, and
 * reads the job's number back from the server's answer. Each job is tagged with a fresh random
 * key, sent as its job-uuid. JobNumber gives 0 when there is no usable number.
 */
#include "platform/devices/cups_job_requests.h"

#include <array>
#include <cstdio>
#include <random>

std::string NewJobKey() {
  std::random_device random;
  std::array<unsigned, 16> bytes{};
  // Each draw of random_device is cut to its low byte, so every entry is 0 to 255 and prints as
  // exactly two hex digits.
  for (unsigned& byte : bytes) byte = random() & 0xff;
  // Sets the version nibble to 4 and the top variant bits to 10, as a random UUID requires.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // the version
  bytes[8] = (bytes[8] & 0x3f) | 0x80;  // the variant
  // The text takes 46 bytes: the 9 of "urn:uuid:", 32 hex digits, 4 dashes and the terminator.
  char key[48];
  std::snprintf(key, sizeof key, "urn:uuid:%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9],
                bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return key;
}

Ipp CreateJobRequest(const PrintQueue& queue, const char* title, const JobOptions& options, const std::string& key) {
  Ipp request = QueueRequest(IPP_OP_CREATE_JOB, queue);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
  // The same options are encoded into both the operation group and the job group.
  options.Encode(request.get(), IPP_TAG_OPERATION);
  options.Encode(request.get(), IPP_TAG_JOB);
  ippAddString(request.get(), IPP_TAG_JOB, IPP_TAG_URI, "job-uuid", nullptr, key.c_str());
  return request;
}

Ipp SendDocumentRequest(const PrintQueue& queue, int job, const char* title, const char* format,
                        const JobOptions& options) {
  Ipp request = JobRequest(IPP_OP_SEND_DOCUMENT, queue, job);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, title);
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
  // Marks this as the job's last document, so no further document is expected for the job.
  ippAddBoolean(request.get(), IPP_TAG_OPERATION, "last-document", 1);
  options.Encode(request.get(), IPP_TAG_OPERATION);
  options.Encode(request.get(), IPP_TAG_DOCUMENT);
  return request;
}

int JobNumber(const Answer& answer) {
  // An answer that is not successful, or that has no integer job-id, gives 0.
  ipp_attribute_t* job = answer.Successful() ? ippFindAttribute(answer.ipp.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
  return job ? ippGetInteger(job, 0) : 0;
}
