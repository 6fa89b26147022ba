#include "page_files.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/file_output.h"
#include "platform/png_file.h"

void PageFiles::Send(const PrinterSheet& sheet) {
  ++sent_;
  std::string text;
  for (const std::string& line : sheet.lines) text += Cp437ToUtf8(line) + '\n';
  WriteFile(PageName("txt"), text);
  WritePngGrey(PageName("png"), PrinterSheet::kWidth, PrinterSheet::kHeight, sheet.Image());
}

std::string PageFiles::PageName(const char* extension) const {
  char name[32];
  std::snprintf(name, sizeof name, "/page-%03zu.%s", sent_, extension);
  return dir_ + name;
}
