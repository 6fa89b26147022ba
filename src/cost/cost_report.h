#pragma once
// The report of both procedures side by side, 22 lines: procedure one's values in the
// left fields, procedure two's in the right.
#include <string_view>

#include "cost/procedure.h"
#include "platform/operations.h"

// Where the report's lines go: the screen (PrintText, PrintUsing) or the printer page
// (PrinterPrint, PrinterPrintUsing).
struct ReportOutput {
  void (*text)(std::string_view text, LineEnd end);
  void (*usingTemplate)(std::string_view picture, TemplateValues values, LineEnd end);
};

// Writes the 22 lines in order. A non-finite cost stops it with an illegal function call,
// raised by the output once the line's part before the failing field stands.
void WriteReportLines(const CostRun& run, const ReportOutput& output);

// Clears the text screen and shows the report from row 1.
void CostReport(const CostRun& run);
