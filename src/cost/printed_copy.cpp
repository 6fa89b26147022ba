#include "cost/printed_copy.h"

#include "cost/cost_report.h"
#include "platform/operations.h"

void PrintedCopy(const CostRun& run) {
  TextValue answer;
  InputField("Would you like a printed copy ", answer);
  answer = UpperCase(answer);
  if (answer != "Y" && answer != "YES") return;
  // The screen stays empty while the copy goes to the page, without a message.
  ClearScreen();
  WriteReportLines(run, {PrinterPrint, PrinterPrintUsing});
}
