#pragma once
// The headless driver's printer: each sheet is written as it is sent, numbered from 1 in the
// order sent, as DIR/page-001.txt (its 60 lines of 80 characters, UTF-8) and DIR/page-001.png
// (its image, 640x960, black on white), so no sheet is kept in memory.
#include <cstddef>
#include <string>

#include "output_failures.h"
#include "platform/printer_page.h"

class PageFiles final : public PageSink {
 public:
  // Throws std::runtime_error ("DIR: reason") when `dir` is not a folder that files can be
  // written to, so that a run is refused before its pages are lost.
  PageFiles(std::string dir, OutputFailures& failures);
  // Each file that cannot be written is reported to `failures` and left out; the sheets
  // after it are still written, under their own numbers.
  void Send(const PrinterSheet& sheet) override;

 private:
  std::string PageName(const char* extension) const;

  std::string dir_;
  OutputFailures& failures_;
  std::size_t sent_ = 0;
};
