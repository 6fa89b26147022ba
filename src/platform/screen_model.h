#pragma once
// The emulated display: the active mode, its pixels (colour numbers), palette, text
// cursor, rows in use, colours, and a shadow grid of the characters printed in each cell.
// Pure: no threads, no clock, no I/O.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

enum class ScreenMode { Text, TwoColour, SixteenColour };

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

// World coordinates of the graphics screens (y grows upwards) mapped onto pixels.
struct WorldWindow {
  bool active = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // left, top, right, bottom as given
};

// A cell as it stood before a typed character's echo covered it, and how the echo came to
// it, so that taking the character back leaves the screen as if it had never been typed.
struct CoveredCell {
  // How the echo reached the cell's row: it was already there; it wrapped onto it and the
  // text before stands on the row above (the cursor moved down, or the rows in use scrolled
  // up); or it wrapped in place (the screen's last row below the rows in use, or a single
  // row in use, which scrolled its text away).
  enum class Wrap { None, FromRowAbove, InPlace };
  unsigned char code = ' ';
  std::array<std::uint8_t, 8 * 16> pixels{};  // the cell's pixels, row by row (8 or 16 rows of 8)
  Wrap wrap = Wrap::None;
};

// The cells one entry's echo covered, in the order typed.
using EchoTrail = std::vector<CoveredCell>;

class ScreenModel {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kCellWidth = 8;  // pixels

  ScreenModel();  // the text screen, light grey on black, cleared, cursor at the top left

  // --- mode and geometry
  ScreenMode Mode() const { return mode_; }
  void SetMode(ScreenMode mode);  // a new mode starts fresh; the active one changes nothing
  int Width() const;              // pixels: 640
  int Height() const;             // pixels: 400, 200 or 480
  int Rows() const;               // text rows: 25, 25 or 30
  int CellHeight() const;         // 16, 8 or 16
  const Font& TextFont() const;

  // --- colours
  void SetColors(int foreground, int background);
  int Foreground() const { return foreground_; }
  int Background() const { return background_; }
  void SetPaletteEntry(int colour, long value);  // levels 0..63: red bits 0-5, green 8-13, blue 16-21
  Rgb Colour(int colour) const;                  // what a colour number shows in the active mode
  int KeepColour(int colour) const;              // the colour number as the active mode keeps it

  // --- text
  void Clear();
  void SetView(int top, int bottom);  // rows in use; cursor to the first column of `top`
  void Locate(int row, int column);
  // Prints at the cursor with the fit rule, wrapping and scrolling within the rows in use.
  void Print(std::string_view text, bool endLine);
  // Prints characters one by one, wrapping after column 80, without the fit rule (typed
  // echo); adds the cells they cover to `trail`.
  void Echo(std::string_view text, EchoTrail& trail);
  // Takes back the last character of `trail`, with the cursor where that echo left it: the
  // cell shows again what it covered and the cursor goes back to where the character went
  // in, past the end of the row before when the echo had wrapped (the wrap pending again).
  void EraseBack(EchoTrail& trail);
  void NewLine();
  void TabTo(int column);
  int CursorRow() const { return row_; }
  // 1..80; 81 means the last character went into column 80 and the row has not yet moved.
  int CursorColumn() const { return column_; }
  int ViewTop() const { return viewTop_; }
  int ViewBottom() const { return viewBottom_; }
  unsigned char CharAt(int row, int column) const;  // shadow grid, row and column from 1
  std::string RowText(int row) const;               // the 80 codes of a row

  // --- pixels
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::uint8_t PixelAt(int x, int y) const { return pixels_[y * Width() + x]; }
  void SetPixel(int x, int y, int colour);  // ignored off the screen; colour kept to the mode's range
  std::vector<Rgb> ToRgb() const;           // every pixel in the colour it shows
  // Pixels `from` up to `to` (indexes into Pixels()) in the colours they show, written at `out`.
  void ToRgb(std::size_t from, std::size_t to, Rgb* out) const;
  std::array<Rgb, 16> ShownPalette() const;  // what each colour number shows in the active mode

  // --- graphics state shared with the drawing operations
  double PointX() const { return pointX_; }
  double PointY() const { return pointY_; }
  void SetPoint(double x, double y) {
    pointX_ = x;
    pointY_ = y;
  }
  WorldWindow& World() { return world_; }
  const WorldWindow& World() const { return world_; }

 private:
  void PutChar(unsigned char code);  // at the cursor, advancing it
  CoveredCell::Wrap WrapWhenFull();  // to the next row if the last character filled column 80
  std::size_t CellOrigin(int row, int column) const;  // index of the cell's top left pixel
  void DrawCell(int row, int column, unsigned char code);
  CoveredCell Cover(int row, int column, CoveredCell::Wrap wrap) const;
  void PutBack(int row, int column, const CoveredCell& covered);
  void ScrollView();
  void FillRows(int firstRow, int lastRow, int colour);

  ScreenMode mode_ = ScreenMode::Text;
  std::vector<std::uint8_t> pixels_;
  std::vector<unsigned char> cells_;  // Rows() * 80 character codes
  std::array<Rgb, 16> palette_{};
  int foreground_ = 7;
  int background_ = 0;
  int row_ = 1;
  int column_ = 1;
  int viewTop_ = 1;
  int viewBottom_ = 24;
  double pointX_ = 0;
  double pointY_ = 0;
  WorldWindow world_;
};
