/*
 * Keeps the printer's current sheet as 60 blank-padded lines of 80 characters and renders it as a
 * greyscale image. Add writes at the page's own line and column, wrapping at column 80, and
 * NextLine moves down, handing the sheet back through Take once the 60th line ends. Take resets
 * the position and marks the page empty; empty_ and lastAdded_ together answer DueAt.
 */
#include "platform/printer_page.h"

#include "platform/font.h"

PrinterSheet::PrinterSheet() { lines.fill(std::string(kColumns, ' ')); }

std::vector<std::uint8_t> PrinterSheet::Image() const {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kWidth) * kHeight);
  const Font& font = Font8x16();
  for (int line = 0; line < kLines; ++line) {
    for (int column = 0; column < kColumns; ++column) {
      font.Paint(static_cast<unsigned char>(lines[line][column]),
                 &image[static_cast<std::size_t>(line * kCellHeight) * kWidth + column * kCellWidth], kWidth, 0, 255);
    }
  }
  return image;
}

std::vector<PrinterSheet> PrinterPage::Add(std::string_view text, bool endLine, double now) {
  std::vector<PrinterSheet> full;
  empty_ = false;
  lastAdded_ = now;
  for (char c : text) {
    if (column_ == PrinterSheet::kColumns) {
      if (auto sheet = NextLine()) full.push_back(std::move(*sheet));
      empty_ = false;
    }
    sheet_.lines[line_][column_++] = c;
  }
  // After exactly 80 characters the column stands at 80, and this single NextLine ends the line
  // without leaving a blank one.
  if (endLine) {
    if (auto sheet = NextLine()) full.push_back(std::move(*sheet));
  }
  return full;
}

std::optional<PrinterSheet> PrinterPage::NextLine() {
  column_ = 0;
  if (++line_ < PrinterSheet::kLines) return std::nullopt;
  return Take();
}

// Any Add, even of empty text, restarts the ten quiet seconds.
std::optional<double> PrinterPage::DueAt() const {
  if (empty_) return std::nullopt;
  return lastAdded_ + kIdleSeconds;
}

std::optional<PrinterSheet> PrinterPage::Take() {
  if (empty_) return std::nullopt;
  PrinterSheet sheet = std::move(sheet_);
  sheet_ = PrinterSheet();
  line_ = 0;
  column_ = 0;
  empty_ = true;
  return sheet;
}
