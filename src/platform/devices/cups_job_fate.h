#pragma once
// What became of a job that the program gave up on, or lost its connection to, after the
// server had created it; asked on a connection of its own, within the time left. A job that
// has not printed is cancelled, so that it cannot come out later by surprise.
#include <functional>

#include <cups/cups.h>

enum class JobFate {
  Printed,     // printing, or completed with its document
  NotPrinted,  // cancelled now, or ended without printing: nothing of it is left to print
  Unknown,     // the server could not be asked, or the job not cancelled
};

JobFate SettleJob(const cups_dest_t& dest, int job, const std::function<double()>& secondsLeft);
