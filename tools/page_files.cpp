/*
 * Checks once, at construction, that the folder exists and is writable, then writes each sent
 * sheet as a numbered text file and PNG, each through the shared OutputFailures so one failed file
 * does not stop the other.
 */
#include "page_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/file_output.h"
#include "platform/png_file.h"

PageFiles::PageFiles(std::string dir, OutputFailures& failures) : dir_(std::move(dir)), failures_(failures) {
  struct stat info;
  if (stat(dir_.c_str(), &info) != 0) throw FileError(dir_, errno);
  if (!S_ISDIR(info.st_mode)) throw FileError(dir_, ENOTDIR);
  // Also catches a read-only file system, which root's permissions do not.
  if (access(dir_.c_str(), W_OK | X_OK) != 0) throw FileError(dir_, errno);
}

void PageFiles::Send(const PrinterSheet& sheet) {
  // Counted before writing, so the first sheet is 001 and a sheet whose files fail still uses its
  // number.
  ++sent_;
  failures_.Attempt([&] {
    std::string text;
    for (const std::string& line : sheet.lines) text += Cp437ToUtf8(line) + '\n';
    WriteFile(PageName("txt"), text);
  });
  failures_.Attempt(
      [&] { WritePngGrey(PageName("png"), PrinterSheet::kWidth, PrinterSheet::kHeight, sheet.Image()); });
}

std::string PageFiles::PageName(const char* extension) const {
  char name[32];
  // Sheet 7 as PNG gives "/page-007.png"; numbers past 999 just widen.
  std::snprintf(name, sizeof name, "/page-%03zu.%s", sent_, extension);
  return dir_ + name;
}
