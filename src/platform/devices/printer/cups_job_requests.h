#pragma once
// The requests that make a sheet's job on a queue, as libcups would make them, for the
// program to post itself (cups_request.h): the job's creation, marked with a UUID of its own,
// and the job's one document.
#include <string>

#include <cups/cups.h>

#include "platform/devices/printer/cups_request.h"

// The job's options, as libcups keeps them.
struct JobOptions {
  int count = 0;
  cups_option_t* values = nullptr;

  JobOptions() = default;
  ~JobOptions() { cupsFreeOptions(count, values); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  // Adds to the request those of the options that belong in the group.
  void Encode(ipp_t* request, ipp_tag_t group) const { cupsEncodeOptions2(request, count, values, group); }
};

// A value that no other job carries: a random (version 4) UUID, as a URN.
std::string NewJobUuid();

// Creates the job titled `title`. It carries `uuid` as its job-uuid, which the server keeps
// on the job and gives back when asked for its jobs: the job can be found by it when the
// answer with its number does not come. (Every job has a UUID, which its printout ignores.)
Ipp CreateJobRequest(const PrintQueue& queue, const char* title, const JobOptions& options, const std::string& uuid);

// Brings the job its one document, named `title`, in `format`.
Ipp SendDocumentRequest(const PrintQueue& queue, int job, const char* title, const char* format,
                        const JobOptions& options);

// The job's number in the answer to its creation, or 0.
int JobNumber(const Answer& answer);
