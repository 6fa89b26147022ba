#pragma once
// One sheet to the default CUPS destination, as one job titled "Document", over a connection
// of its own: the sheet's image stretched over the printable area of the paper chosen for
// the destination (see cups_paper.h), sent as a PNG that the printer fits to that area.
// libcups waits for the server in short steps, so the job is given up before its time is
// over. A job that the server may have created and has not taken whole (the connection
// lost, or an answer late, even the one to its creation) is settled on a new connection in
// the last part of the time: printed after all, or cancelled.
#include <functional>
#include <string>

#include "platform/devices/printer/cups_job_fate.h"
#include "platform/printer_page.h"

struct JobOutcome {
  enum class Failure { None, Unreachable, NoDefaultPrinter, Refused, Unauthorized, NoAnswer, ConnectionLost };
  Failure failure = Failure::None;
  std::string detail;  // the server's address, or libcups's, the server's or the system's words
  // What became of a job of the sheet's that the server may hold, once given up; any fate
  // but NotPrinted (the default) leaves the job's outcome open.
  SettledJob job = {JobFate::NotPrinted};
};

// The time a sheet has, as whoever sends it keeps it.
struct SheetTime {
  // The seconds left, asked before connecting and at every step of a wait: the job is done
  // before they run out, and given up with Failure::NoAnswer when they do.
  std::function<double()> secondsLeft;
  // Asked right before the request that creates the job, with the seconds the job needs from
  // then on: whether they are left. From a yes on, the server may hold a job of the sheet's
  // until the outcome is known.
  std::function<bool(double seconds)> mayCreateJob;
};

JobOutcome PrintOnDefaultPrinter(const PrinterSheet& sheet, const SheetTime& time);
