#include "platform/printer_page.h"

#include "platform/font.h"

PrinterSheet::PrinterSheet() { lines.fill(std::string(kColumns, ' ')); }

std::vector<std::uint8_t> PrinterSheet::Image() const {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(kWidth) * kHeight, 255);
  const Font& font = Font8x16();
  for (int line = 0; line < kLines; ++line) {
    for (int column = 0; column < kColumns; ++column) {
      const std::uint8_t* glyph = font.Glyph(static_cast<unsigned char>(lines[line][column]));
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          if (glyph[y] & (0x80 >> x)) {
            image[(line * kCellHeight + y) * kWidth + column * kCellWidth + x] = 0;
          }
        }
      }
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
