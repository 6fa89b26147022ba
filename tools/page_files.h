#pragma once
// The headless driver's printer: each sheet is written as it is sent, numbered from 1 in the
// order sent, as DIR/page-001.txt (its 60 lines of 80 characters, UTF-8) and DIR/page-001.png
// (its image, 640x960, black on white), so no sheet is kept in memory.
#include <cstddef>
#include <string>

#include "platform/printer_page.h"

class PageFiles final : public PageSink {
 public:
  explicit PageFiles(std::string dir) : dir_(std::move(dir)) {}
  // Throws std::runtime_error ("PATH: reason") when a file cannot be written.
  void Send(const PrinterSheet& sheet) override;

 private:
  std::string PageName(const char* extension) const;

  std::string dir_;
  std::size_t sent_ = 0;
};
