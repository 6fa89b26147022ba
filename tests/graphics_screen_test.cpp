// The two graphics screens as a whole: what selecting one gives, text and drawing sharing
// the pixels, scrolling with the drawing, clearing, and the 8x8 glyphs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/font.h"
#include "platform/screen_model.h"

namespace {

// One graphics mode's expected state once it is selected. Rows times cellHeight gives the height:
// 25 × 8 = 200 and 30 × 16 = 480.
struct ModeCase {
  ScreenMode mode;
  int width, height, rows, cellHeight;
  int foreground, background;
  // The RGB value shown for the foreground index.
  Rgb foregroundShown;
};

// Labels a case by its resolution, for example "640x200".
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class GraphicsModes : public testing::TestWithParam<ModeCase> {};

TEST_P(GraphicsModes, StartFreshWithTheirOwnGridColoursAndRowsInUse) {
  const ModeCase& c = GetParam();
  ScreenModel screen;
  // Colours and text are set on the text screen first, so the checks show that selecting a
  // graphics mode replaces them.
  screen.SetColors(3, 5);
  screen.Print("text screen", true);
  screen.SetMode(c.mode);
  EXPECT_EQ(screen.Width(), c.width);
  EXPECT_EQ(screen.Height(), c.height);
  EXPECT_EQ(screen.Rows(), c.rows);
  EXPECT_EQ(screen.CellHeight(), c.cellHeight);
  EXPECT_EQ(screen.TextFont().height, c.cellHeight);
  EXPECT_EQ(screen.Foreground(), c.foreground);
  EXPECT_EQ(screen.Background(), c.background);
  EXPECT_EQ(screen.Colour(c.foreground), c.foregroundShown);
  EXPECT_EQ(screen.Colour(c.background), (Rgb{0, 0, 0}));
  EXPECT_EQ(screen.ViewTop(), 1);
  // The view ends one row above the last one, so the last row lies outside it.
  EXPECT_EQ(screen.ViewBottom(), c.rows - 1);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
  // The graphics point starts at the centre: (320, 100) or (320, 240).
  EXPECT_EQ(screen.PointX(), c.width / 2);
  EXPECT_EQ(screen.PointY(), c.height / 2);
  EXPECT_FALSE(screen.World().active);
  // One byte per pixel, each holding colour index 0.
  EXPECT_EQ(screen.Pixels(), std::vector<std::uint8_t>(static_cast<std::size_t>(c.width) * c.height, 0));
  EXPECT_EQ(screen.RowText(1), std::string(80, ' '));
}

// Names come from the index, since ModeCase has no name field.
INSTANTIATE_TEST_SUITE_P(
    Modes, GraphicsModes,
    testing::Values(ModeCase{ScreenMode::TwoColour, 640, 200, 25, 8, 1, 0, {255, 255, 255}},
                    ModeCase{ScreenMode::SixteenColour, 640, 480, 30, 16, 15, 0, {255, 255, 255}}),
    [](const auto& info) { return info.index == 0 ? "TwoColour" : "SixteenColour"; });

// A screen in `mode` with something of everything on it.
ScreenModel Used(ScreenMode mode) {
  ScreenModel screen;
  screen.SetMode(mode);
  screen.SetColors(2, 1);
  screen.SetPaletteEntry(4, 63);
  // An active world window, so the test after this one can check that it stays active.
  screen.World() = WorldWindow{true, -3, 7, 12, -2};
  DrawPixelLine(screen, {0, 0}, {300, 150}, 1);
  // The view starts at row 3, which is where the cursor is after this call.
  screen.SetView(3, 10);
  // With no line end, the cursor stays after "used" on row 3, at column 5.
  screen.Print("used", false);
  return screen;
}

TEST(GraphicsModes, SelectingTheActiveOneChangesNothing) {
  for (ScreenMode mode : {ScreenMode::TwoColour, ScreenMode::SixteenColour}) {
    const ScreenModel before = Used(mode);
    ScreenModel screen = Used(mode);
    // Selecting the mode that is already active must keep every setting that Used made.
    screen.SetMode(mode);
    EXPECT_EQ(screen.Pixels(), before.Pixels());
    EXPECT_EQ(screen.RowText(3), before.RowText(3));
    EXPECT_EQ(screen.CursorRow(), 3);
    EXPECT_EQ(screen.CursorColumn(), 5);
    EXPECT_EQ(screen.ViewBottom(), 10);
    EXPECT_EQ(screen.Foreground(), before.Foreground());
    EXPECT_EQ(screen.Background(), before.Background());
    EXPECT_EQ(screen.Colour(4), before.Colour(4));
    EXPECT_EQ(screen.PointX(), before.PointX());
    EXPECT_TRUE(screen.World().active);
  }
}

TEST(GraphicsText, APrintedCharacterSetsEveryPixelOfItsCell) {
  for (ScreenMode mode : {ScreenMode::TwoColour, ScreenMode::SixteenColour}) {
    ScreenModel screen;
    screen.SetMode(mode);
    // Fill colours other than 0, so the cell's background pixels show up as overwritten.
    const int fill = mode == ScreenMode::TwoColour ? 1 : 9;
    FillRegion(screen, {0, 0}, fill, 99);  // the whole screen drawn over
    screen.SetColors(mode == ScreenMode::TwoColour ? 1 : 14, 0);
    // Row 2, column 3 starts at pixel (16, height): columns and rows are counted from 1, and a
    // cell is 8 pixels wide.
    screen.Locate(2, 3);
    screen.Print("A", false);
    const int height = screen.CellHeight();
    const std::uint8_t* glyph = screen.TextFont().Glyph('A');
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The byte's high bit is the cell's leftmost pixel.
        const bool ink = glyph[y] & (0x80 >> x);
        // Pixels off the glyph take the background 0, not the fill, so printing covers the whole
        // cell.
        EXPECT_EQ(screen.PixelAt(16 + x, height + y), ink ? screen.Foreground() : 0) << x << "," << y;
      }
    }
    // The cells around it keep the drawing.
    EXPECT_EQ(screen.PixelAt(15, height), fill);
    EXPECT_EQ(screen.PixelAt(24, height), fill);
    EXPECT_EQ(screen.PixelAt(16, height - 1), fill);
    EXPECT_EQ(screen.PixelAt(16, 2 * height), fill);
  }
}

TEST(GraphicsScroll, MovesTheDrawingUpOneTextRowAndLeavesTheLastRow) {
  ScreenModel screen;
  screen.SetMode(ScreenMode::TwoColour);
  // With 8-pixel cells, y 20 lies in row 3 (y 16 to 23).
  DrawPixelLine(screen, {0, 20}, {639, 20}, 1);    // row 3
  // x 5 from y 185 to 199 covers part of row 24 and all of row 25.
  DrawPixelLine(screen, {5, 185}, {5, 199}, 1);    // rows 24 and 25
  screen.Locate(24, 1);
  // A line end on the view's bottom row scrolls rows 1 to 24 up by 8 pixels.
  screen.Print("", true);
  for (int x = 0; x < 640; ++x) {
    // The line moves from y 20 to y 12, 8 pixels up.
    EXPECT_EQ(screen.PixelAt(x, 12), 1) << "the line moved up one row, at x " << x;
    EXPECT_EQ(screen.PixelAt(x, 20), 0) << "the line left its old place, at x " << x;
  }
  for (int y = 177; y <= 183; ++y) EXPECT_EQ(screen.PixelAt(5, y), 1) << "row 24's part now in row 23, y " << y;
  for (int y = 184; y <= 191; ++y) EXPECT_EQ(screen.PixelAt(5, y), 0) << "row 24 cleared, y " << y;
  // Row 25 is outside the view, so it does not scroll.
  for (int y = 192; y <= 199; ++y) EXPECT_EQ(screen.PixelAt(5, y), 1) << "row 25 did not move, y " << y;
  // The cursor stays on the view's last row after the scroll.
  EXPECT_EQ(screen.CursorRow(), 24);
}

TEST(GraphicsScroll, WithinAViewLeavesTheRowsOutsideIt) {
  ScreenModel screen;
  screen.SetMode(ScreenMode::SixteenColour);
  screen.SetColors(15, 3);
  // With 16-pixel cells, row n covers y from (n-1)×16 to n×16-1; y 150 is in row 10.
  DrawPixelLine(screen, {0, 150}, {639, 150}, 12);  // row 10, above the view
  DrawPixelLine(screen, {0, 420}, {639, 420}, 10);  // row 27, in the view
  DrawPixelLine(screen, {0, 470}, {639, 470}, 14);  // row 30, below the view
  screen.SetView(25, 29);
  screen.Locate(29, 1);
  screen.Print("", true);
  EXPECT_EQ(screen.PixelAt(100, 150), 12);
  // The row-27 line moves up 16 pixels, from y 420 to y 404.
  EXPECT_EQ(screen.PixelAt(100, 404), 10);
  EXPECT_EQ(screen.PixelAt(100, 420), 0);
  EXPECT_EQ(screen.PixelAt(100, 470), 14);
  // The row freed at the view's bottom is filled with background 3, not index 0.
  for (int y = 448; y < 464; ++y) EXPECT_EQ(screen.PixelAt(100, y), 3) << "row 29 cleared to the background, y " << y;
  EXPECT_EQ(screen.PixelAt(100, 399), 0) << "row 24 is outside the view";
}

TEST(GraphicsClear, ClearsEveryRowAndPutsTheGraphicsPointAtTheCentre) {
  for (ScreenMode mode : {ScreenMode::TwoColour, ScreenMode::SixteenColour}) {
    ScreenModel screen;
    screen.SetMode(mode);
    FillRegion(screen, {0, 0}, 1, 99);
    screen.SetView(2, 5);
    screen.Print("gone", true);
    screen.SetPoint(7, 7);
    // The view set at rows 2 to 5 stays, so the cursor goes to row 2, column 1. The point goes
    // back to the centre, although SetPoint moved it.
    screen.Clear();
    EXPECT_EQ(screen.Pixels(), std::vector<std::uint8_t>(screen.Pixels().size(), 0));
    EXPECT_EQ(screen.RowText(2), std::string(80, ' '));
    EXPECT_EQ(screen.PointX(), 320);
    EXPECT_EQ(screen.PointY(), screen.Height() / 2);
    EXPECT_EQ(screen.CursorRow(), 2);
    EXPECT_EQ(screen.CursorColumn(), 1);
  }
}

// The 8x8 glyphs are code page 437's, also where the Nordic font they are taken from differs.
std::vector<std::string> Picture(unsigned char code) {
  // Draws a glyph as 8 strings, top row first, with '#' for ink and '.' for blank.
  const std::uint8_t* glyph = Font8x8().Glyph(code);
  std::vector<std::string> rows;
  for (int y = 0; y < 8; ++y) {
    std::string row;
    for (int x = 0; x < 8; ++x) row += (glyph[y] & (0x80 >> x)) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::string Mirrored(std::string row) { return {row.rbegin(), row.rend()}; }

// The search starts at column 4, so only ink in the right half counts.
bool InkRightOfCentre(const std::string& row) { return row.find('#', 4) != std::string::npos; }

TEST(SmallGlyphs, CentSignHasAStrokeThroughACOpenOnTheRight) {
  const std::vector<std::string> cent = Picture(0x9B);
  // Identical top and bottom rows stand for the stroke through the c.
  EXPECT_EQ(cent.front(), cent.back()) << "the stroke above and below";
  EXPECT_EQ(cent.front(), Mirrored(cent.front())) << "the stroke stands in the middle";
  EXPECT_NE(cent.front().find('#'), std::string::npos);
  // Rows 3 and 4, the c's middle, have no ink in the right half.
  EXPECT_FALSE(InkRightOfCentre(cent[3]) || InkRightOfCentre(cent[4])) << "the c is open on the right";
}

TEST(SmallGlyphs, YenSignIsASymmetricYOnAStem) {
  const std::vector<std::string> yen = Picture(0x9D);
  // Every row reads the same mirrored, so the glyph is symmetric left to right.
  for (const std::string& row : yen) EXPECT_EQ(row, Mirrored(row));
  EXPECT_NE(yen[0].find("#..#"), std::string::npos) << "two arms apart at the top: " << yen[0];
  EXPECT_EQ(yen[7], yen[6]) << "a stem at the foot";
  // When the first '#' is one place before the last, the row has exactly two adjacent ink pixels.
  EXPECT_EQ(yen[7].find('#'), yen[7].rfind('#') - 1) << "the stem is two pixels wide: " << yen[7];
}

TEST(SmallGlyphs, RightGuillemetMirrorsTheLeftOne) {
  const std::vector<std::string> left = Picture(0xAE);
  const std::vector<std::string> right = Picture(0xAF);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(right[y], Mirrored(left[y])) << "row " << y;
  // This holds only if the left guillemet is not symmetric itself.
  EXPECT_NE(right, left);
}

}  // namespace
