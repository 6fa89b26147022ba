// weldcalc-headless: runs the program without a window, a sound device or a printer, in
// virtual time. Standard input is the keyboard; the screen's text grid goes to standard output.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "headless_run.h"
#include "platform/cp437.h"
#include "platform/png_file.h"

namespace {

int Usage() {
  std::cerr << "usage: weldcalc-headless [--png FILE] [--printer-dir DIR] [--beeps] < keys\n";
  return 2;
}

std::string PageName(const std::string& dir, std::size_t number, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "/page-%03zu.%s", number, extension);
  return dir + name;
}

}  // namespace

int main(int argc, char** argv) {
  std::string pngPath;
  std::string printerDir;
  bool beeps = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      pngPath = argv[++i];
    } else if (arg == "--printer-dir" && i + 1 < argc) {
      printerDir = argv[++i];
    } else if (arg == "--beeps") {
      beeps = true;
    } else {
      return Usage();
    }
  }

  std::string keys((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  HeadlessResult result = RunHeadless(keys);

  try {
    if (beeps) {
      for (int i = 0; i < result.beeps; ++i) std::cerr << "beep\n";
    }
    std::ostringstream grid;
    for (const std::string& row : TextGrid(result.screen)) grid << row << '\n';
    std::cout << grid.str();
    if (!pngPath.empty()) WriteScreenPng(result.screen, pngPath);
    for (std::size_t i = 0; i < result.sheets.size() && !printerDir.empty(); ++i) {
      const PrinterSheet& sheet = result.sheets[i];
      std::ofstream file(PageName(printerDir, i + 1, "txt"), std::ios::binary);
      for (const std::string& line : sheet.lines) file << Cp437ToUtf8(line) << '\n';
      if (!file) throw std::runtime_error("cannot write to " + printerDir);
      WritePngGrey(PageName(printerDir, i + 1, "png"), PrinterSheet::kWidth, PrinterSheet::kHeight, sheet.Image());
    }
  } catch (const std::exception& e) {
    std::cerr << "weldcalc-headless: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
