#pragma once
// Printer sheets to the default CUPS destination, apart from the program's flow: Send only
// queues a sheet, and a thread of the printer's own hands the sheets to the print server one
// by one, in order (see cups_job.h). A hung print server holds up nothing but that thread,
// and no longer than a bound: kSheetSeconds a sheet while the program runs, and kEndSeconds
// for all the sheets still waiting when it ends (Finish), the check of a job given up
// included. A sheet that does not get through is dropped with one line on standard error
// saying why, and no job of it is left on the server; when the server cannot be asked about
// a job given up, or refuses to cancel it, the line says so. The thread never asks for a
// password: a server that wants one gets a line naming that.
#include <memory>
#include <thread>

#include "platform/printer_page.h"

class CupsPrinter final : public PageSink {
 public:
  static constexpr double kSheetSeconds = 30;
  static constexpr double kEndSeconds = 3;

  CupsPrinter();
  ~CupsPrinter() override;  // finishes first, unless Finish was called
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;

  // Queues the sheet and returns at once.
  void Send(const PrinterSheet& sheet) override;

  // At the program's end, once no more sheets come: gives the sheets still waiting up to
  // kEndSeconds to reach the print server, writes one line for each that did not, and
  // returns, even while a libcups call is stuck. The line of a sheet still on its way holds
  // whatever the thread learns later: the page may not have been printed once the server may
  // hold a job of it, else it could not be (and no job of it is made after the line).
  void Finish();

 private:
  struct Queue;
  static void Run(std::shared_ptr<Queue> queue);

  // Shared with the thread, which may outlive the printer when a libcups call is stuck.
  std::shared_ptr<Queue> queue_;
  std::thread thread_;
};
