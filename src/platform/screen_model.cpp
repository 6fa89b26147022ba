/*
 * Holds the screen as a grid of palette indices, one byte a pixel, alongside a grid of character
 * codes, one a text cell, for three modes. The mode sets the size, the row count, the cell height
 * and the font; text printing moves a 1-based cursor through a range of rows in use, scrolling it
 * at its bottom. Echo and EraseBack work as a pair: Echo saves each cell it overwrites in a trail,
 * and EraseBack restores them from the end. ToRgb turns indices into colours only when they are
 * shown, so a palette change recolours what is already drawn.
 */
#include "platform/screen_model.h"

#include <algorithm>

namespace {

// Restored on every mode change; the index is the colour number.
constexpr std::array<Rgb, 16> kDefaultPalette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

constexpr unsigned char kBlank = ' ';

}  // namespace

ScreenModel::ScreenModel() {
  // SetMode returns early when the mode is unchanged, and the buffers would then stay empty.
  mode_ = ScreenMode::SixteenColour;  // anything but Text, so that SetMode starts it fresh
  SetMode(ScreenMode::Text);
}

int ScreenModel::Width() const { return 640; }

int ScreenModel::Height() const {
  switch (mode_) {
    case ScreenMode::Text: return 400;
    case ScreenMode::TwoColour: return 200;
    case ScreenMode::SixteenColour: return 480;
  }
  return 400;
}

// Rows times CellHeight always equals Height: 25 x 16 = 400, 25 x 8 = 200, 30 x 16 = 480.
int ScreenModel::Rows() const { return mode_ == ScreenMode::SixteenColour ? 30 : 25; }

int ScreenModel::CellHeight() const { return mode_ == ScreenMode::TwoColour ? 8 : 16; }

const Font& ScreenModel::TextFont() const {
  return mode_ == ScreenMode::TwoColour ? Font8x8() : Font8x16();
}

// A new mode restores the palette, world window and colours and clears both grids. The rows in use
// run from 1 to Rows() - 1, so the last row starts outside them.
void ScreenModel::SetMode(ScreenMode mode) {
  if (mode == mode_) return;
  mode_ = mode;
  palette_ = kDefaultPalette;
  world_ = WorldWindow{};
  switch (mode) {
    case ScreenMode::Text: foreground_ = 7; background_ = 0; break;
    case ScreenMode::TwoColour: foreground_ = 1; background_ = 0; break;
    case ScreenMode::SixteenColour: foreground_ = 15; background_ = 0; break;
  }
  pixels_.assign(static_cast<std::size_t>(Width()) * Height(), 0);
  cells_.assign(static_cast<std::size_t>(Rows()) * kColumns, kBlank);
  viewTop_ = 1;
  viewBottom_ = Rows() - 1;
  row_ = 1;
  column_ = 1;
  pointX_ = Width() / 2;
  pointY_ = Height() / 2;
}

// Two-colour keeps only bit 0, so 14 becomes 0 and 15 becomes 1.
int ScreenModel::KeepColour(int colour) const {
  switch (mode_) {
    case ScreenMode::Text: return colour & 15;
    case ScreenMode::TwoColour: return colour & 1;
    case ScreenMode::SixteenColour: return colour & 15;
  }
  return colour & 15;
}

void ScreenModel::SetColors(int foreground, int background) {
  foreground_ = KeepColour(foreground);
  // The text screen has eight background colours; the others keep the low bits.
  background_ = mode_ == ScreenMode::Text ? (background & 7) : KeepColour(background);
}

// Each channel is a six-bit level, red from bits 0 to 5, green from 8 to 13 and blue from 16 to
// 21, scaled to 0 to 255 with rounding: 63 gives 255 and 32 gives 130.
void ScreenModel::SetPaletteEntry(int colour, long value) {
  auto level = [value](int shift) {
    long l = (value >> shift) & 63;
    return static_cast<std::uint8_t>((l * 255 + 31) / 63);
  };
  palette_[colour & 15] = {level(0), level(8), level(16)};
}

Rgb ScreenModel::Colour(int colour) const {
  // Two-colour ignores the palette, so SetPaletteEntry has no visible effect there.
  if (mode_ == ScreenMode::TwoColour) return (colour & 1) ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  return palette_[colour & 15];
}

std::array<Rgb, 16> ScreenModel::ShownPalette() const {
  std::array<Rgb, 16> shown;
  for (int c = 0; c < 16; ++c) shown[c] = Colour(c);
  return shown;
}

std::vector<Rgb> ScreenModel::ToRgb() const {
  std::vector<Rgb> rgb(pixels_.size());
  ToRgb(0, pixels_.size(), rgb.data());
  return rgb;
}

// `from` and `to` are pixel indices, and `out` needs room for to - from colours.
void ScreenModel::ToRgb(std::size_t from, std::size_t to, Rgb* out) const {
  const std::array<Rgb, 16> shown = ShownPalette();
  std::transform(pixels_.begin() + static_cast<std::ptrdiff_t>(from), pixels_.begin() + static_cast<std::ptrdiff_t>(to),
                 out, [&shown](std::uint8_t c) { return shown[c & 15]; });
}

void ScreenModel::SetPixel(int x, int y, int colour) {
  // Points off the screen are dropped without error.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  pixels_[static_cast<std::size_t>(y) * Width() + x] = static_cast<std::uint8_t>(KeepColour(colour));
}

// Rows are 1-based and inclusive, and the colour is stored unmasked. Rows 2 to 3 in Text mode
// cover pixels 10240 up to 30720.
void ScreenModel::FillRows(int firstRow, int lastRow, int colour) {
  const int cellHeight = CellHeight();
  auto pixelBegin = pixels_.begin() + static_cast<std::ptrdiff_t>(firstRow - 1) * cellHeight * Width();
  auto pixelEnd = pixels_.begin() + static_cast<std::ptrdiff_t>(lastRow) * cellHeight * Width();
  std::fill(pixelBegin, pixelEnd, static_cast<std::uint8_t>(colour));
  std::fill(cells_.begin() + (firstRow - 1) * kColumns, cells_.begin() + lastRow * kColumns, kBlank);
}

void ScreenModel::Clear() {
  // Text mode clears the rows in use and the last row, leaving other rows outside the range as
  // they are; the graphics modes clear everything and recentre the graphics point.
  if (mode_ == ScreenMode::Text) {
    FillRows(viewTop_, viewBottom_, background_);
    FillRows(Rows(), Rows(), background_);
  } else {
    FillRows(1, Rows(), background_);
    pointX_ = Width() / 2;
    pointY_ = Height() / 2;
  }
  row_ = viewTop_;
  column_ = 1;
}

void ScreenModel::SetView(int top, int bottom) {
  // The bottom is never above the top: SetView(20, 5) on 25 rows gives rows 20 to 20.
  top = std::clamp(top, 1, Rows());
  bottom = std::clamp(bottom, top, Rows());
  viewTop_ = top;
  viewBottom_ = bottom;
  row_ = top;
  column_ = 1;
}

void ScreenModel::Locate(int row, int column) {
  row_ = std::clamp(row, 1, Rows());
  column_ = std::clamp(column, 1, kColumns);
}

// Rows viewTop+1 to viewBottom move up one; with a single row in use, that row is only blanked.
// The cursor row does not change.
void ScreenModel::ScrollView() {
  const int cellHeight = CellHeight();
  const std::ptrdiff_t rowPixels = static_cast<std::ptrdiff_t>(cellHeight) * Width();
  if (viewBottom_ > viewTop_) {
    auto first = pixels_.begin() + (viewTop_ - 1) * rowPixels;
    std::copy(first + rowPixels, pixels_.begin() + viewBottom_ * rowPixels, first);
    auto firstCell = cells_.begin() + (viewTop_ - 1) * kColumns;
    std::copy(firstCell + kColumns, cells_.begin() + viewBottom_ * kColumns, firstCell);
  }
  FillRows(viewBottom_, viewBottom_, background_);
}

void ScreenModel::NewLine() {
  column_ = 1;
  if (row_ >= viewBottom_) {
    // Printing below the last row in use scrolls the rows in use; outside them it only moves.
    if (row_ == viewBottom_) ScrollView();
    else row_ = std::min(row_ + 1, Rows());
    return;
  }
  ++row_;
}

// The index of the cell's top-left pixel: Text row 2, column 3 gives 16 * 640 + 16 = 10256.
std::size_t ScreenModel::CellOrigin(int row, int column) const {
  return static_cast<std::size_t>((row - 1) * CellHeight()) * Width() + (column - 1) * kCellWidth;
}

void ScreenModel::DrawCell(int row, int column, unsigned char code) {
  cells_[(row - 1) * kColumns + (column - 1)] = code;
  TextFont().Paint(code, &pixels_[CellOrigin(row, column)], Width(), static_cast<std::uint8_t>(foreground_),
                   static_cast<std::uint8_t>(background_));
}

CoveredCell ScreenModel::Cover(int row, int column, CoveredCell::Wrap wrap) const {
  CoveredCell covered{CharAt(row, column), {}, wrap};
  for (int y = 0; y < CellHeight(); ++y) {
    std::copy_n(pixels_.begin() + static_cast<std::ptrdiff_t>(CellOrigin(row, column) + y * Width()), kCellWidth,
                covered.pixels.begin() + y * kCellWidth);
  }
  return covered;
}

void ScreenModel::PutBack(int row, int column, const CoveredCell& covered) {
  cells_[(row - 1) * kColumns + (column - 1)] = covered.code;
  for (int y = 0; y < CellHeight(); ++y) {
    std::copy_n(covered.pixels.begin() + y * kCellWidth, kCellWidth,
                pixels_.begin() + static_cast<std::ptrdiff_t>(CellOrigin(row, column) + y * Width()));
  }
}

// A column of 81 means the last character filled column 80; the wrap waits until the next
// character, so exactly 80 characters never scroll. FromRowAbove means the text moved up a row,
// either through a row change or a scroll; InPlace means the cursor stayed on the row, as on the
// last screen row outside the rows in use or with one row in use.
CoveredCell::Wrap ScreenModel::WrapWhenFull() {
  if (column_ <= kColumns) return CoveredCell::Wrap::None;
  const int row = row_;
  const bool scrollsTextUp = row_ == viewBottom_ && viewTop_ < viewBottom_;
  NewLine();
  return row_ != row || scrollsTextUp ? CoveredCell::Wrap::FromRowAbove : CoveredCell::Wrap::InPlace;
}

void ScreenModel::PutChar(unsigned char code) {
  WrapWhenFull();
  DrawCell(row_, column_, code);
  ++column_;
}

void ScreenModel::Print(std::string_view text, bool endLine) {
  const int room = kColumns - column_ + 1;
  // Text that does not fit the rest of the row starts a new line unless the cursor is at column 1:
  // at column 75 the room is 6, so 7 characters go down first. Text longer than 80 characters
  // still wraps through PutChar.
  if (column_ > 1 && static_cast<int>(text.size()) > room) NewLine();
  for (char c : text) PutChar(static_cast<unsigned char>(c));
  if (endLine) NewLine();
}

void ScreenModel::Echo(std::string_view text, EchoTrail& trail) {
  for (char c : text) {
    // The wrap is made before covering, so the saved cell is the one the character lands in.
    const CoveredCell::Wrap wrap = WrapWhenFull();
    trail.push_back(Cover(row_, column_, wrap));
    PutChar(static_cast<unsigned char>(c));
  }
}

void ScreenModel::EraseBack(EchoTrail& trail) {
  // At column 1 nothing is erased and the trail is kept.
  if (trail.empty() || column_ == 1) return;
  const CoveredCell covered = std::move(trail.back());
  trail.pop_back();
  --column_;
  PutBack(row_, column_, covered);
  if (covered.wrap == CoveredCell::Wrap::None) return;
  // A wrap that scrolled stays scrolled: the row it pushed out cannot come back, and the
  // line end that comes next from the end of the row above reaches the same screen as the
  // scroll it would have made from the last row in use. Where the row above has left the
  // rows in use, the cursor stays on this row.
  if (covered.wrap == CoveredCell::Wrap::FromRowAbove && row_ != viewTop_) --row_;
  // Column 81 restores the pending wrap, so the next character wraps again just as the erased one
  // did.
  column_ = kColumns + 1;
}

void ScreenModel::TabTo(int column) {
  column = std::clamp(column, 1, kColumns);
  // A target left of the cursor starts a new line first.
  if (column < column_) NewLine();
  column_ = column;
}

// Row and column are 1-based, like the cursor.
unsigned char ScreenModel::CharAt(int row, int column) const {
  return cells_[(row - 1) * kColumns + (column - 1)];
}

std::string ScreenModel::RowText(int row) const {
  auto first = cells_.begin() + (row - 1) * kColumns;
  return std::string(first, first + kColumns);
}
