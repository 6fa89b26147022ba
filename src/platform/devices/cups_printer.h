#pragma once
// Printer sheets to the default CUPS destination: one job titled "Document" per sheet, the
// sheet sent as a PNG image (encoded in memory) fitted to the printable area. A sheet that
// cannot be printed is dropped with one line on standard error saying why.
#include <string>

#include "platform/printer_page.h"

class CupsPrinter final : public PageSink {
 public:
  void Send(const PrinterSheet& sheet) override;

 private:
  // Empty when the sheet went to the printer, else why it did not.
  static std::string Print(const PrinterSheet& sheet);
};
