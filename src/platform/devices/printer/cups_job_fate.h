#pragma once
// What became of a job that the program gave up on, or lost its connection to, after asking
// the server to create it; asked on a connection of its own, within the time left. A job
// that has not printed is cancelled, so that it cannot come out later by surprise.
#include <functional>
#include <string>

#include "platform/devices/printer/cups_request.h"

enum class JobFate {
  Printed,       // printing, or completed with its document
  NotPrinted,    // cancelled now, ended without printing, or never made: nothing of it can print
  // The server refused to say what became of the job, or to cancel it: it may still print,
  // or wait there.
  QuestionRefused,
  CancelRefused,
  Unknown,  // the server could not be asked, or the job kept moving on while being cancelled
};

struct SettledJob {
  JobFate fate;
  std::string refusal = {};  // why the server refused, in its own words
};

// The job is known by its number once the server has answered its creation (`job`), else
// (0) by the UUID that its creation request carried as its job-uuid, unique to it: it is then
// looked for among this user's jobs on the queue, so that no other job is touched. The
// connection starts from the `terms` that the job's own connection learnt.
SettledJob SettleJob(const PrintQueue& queue, int job, const std::string& uuid,
                     const std::function<double()>& secondsLeft, const ServerTerms& terms);
