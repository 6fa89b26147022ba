#pragma once
// One sheet to the default CUPS destination, as one job titled "Document", over a connection
// of its own: the sheet's image stretched over the printable area of the paper chosen for
// the destination (see cups_paper.h), sent as a PNG that the printer fits to that area.
// libcups waits for the server in short steps, so the job is given up before its time is
// over. A job the server created and did not take whole (the connection lost, or the answer
// late) is settled on a new connection in the last part of the time: printed after all, or
// cancelled.
#include <functional>
#include <string>

#include "platform/printer_page.h"

struct JobOutcome {
  enum class Failure { None, Unreachable, NoDefaultPrinter, Refused, NoAnswer, ConnectionLost };
  Failure failure = Failure::None;
  std::string detail;  // the server's address, or libcups's or the system's words
  bool jobLeft = false;  // the server could not be asked about the job: it may still print
};

// `secondsLeft` is asked before connecting and at every step of a wait; the job is done
// before it reaches 0, given up with Failure::NoAnswer when it runs out.
JobOutcome PrintOnDefaultPrinter(const PrinterSheet& sheet, const std::function<double()>& secondsLeft);
