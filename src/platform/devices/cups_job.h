#pragma once
// One sheet to the default CUPS destination, as one job titled "Document", over a connection
// of its own: the sheet's image stretched over the printable area of the paper chosen for
// the destination (see cups_paper.h), sent as a PNG that the printer fits to that area. libcups waits for the
// server in short steps, so the job can be given up within a step once its time is over.
#include <functional>
#include <string>

#include "platform/printer_page.h"

struct JobOutcome {
  enum class Failure { None, Unreachable, NoDefaultPrinter, Refused, NoAnswer, ConnectionLost };
  Failure failure = Failure::None;
  std::string detail;  // the server's address, or libcups's or the system's words
};

// `secondsLeft` is asked before connecting and at every step of a wait; at 0 or below the
// job is given up with Failure::NoAnswer.
JobOutcome PrintOnDefaultPrinter(const PrinterSheet& sheet, const std::function<double()>& secondsLeft);
