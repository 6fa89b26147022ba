// The text screen: the fit rule, the last column, wrapping, scrolling, views and clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/screen_model.h"
#include "screen_scenario.h"

namespace {

// Gives a row's text exactly as the screen holds it, so expectations compare against Padded rows
// of 80 columns.
std::string Row(const ScreenModel& screen, int row) { return screen.RowText(row); }

// One call of Print: the text, and whether that call ends the line afterwards.
struct PrintStep {
  std::string text;
  bool endLine;
};

// A starting cursor, the Print calls made from it, then the cursor and row texts expected; rows
// not listed are not checked.
struct PrintCase {
  const char* name;
  int startRow, startColumn;
  std::vector<PrintStep> steps;
  int cursorRow, cursorColumn;
  std::vector<std::pair<int, std::string>> rows;  // row number, its text (padded to 80)
};

// Lets gtest name a failing case by its name instead of dumping the struct.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintRules : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintRules, CursorAndRowsFollowTheFitRule) {
  const PrintCase& c = GetParam();
  ScreenModel screen;
  screen.Locate(c.startRow, c.startColumn);
  // The steps run in order on one screen, so each step starts where the previous one left the
  // cursor.
  for (const PrintStep& step : c.steps) screen.Print(step.text, step.endLine);
  EXPECT_EQ(screen.CursorRow(), c.cursorRow) << c.name;
  EXPECT_EQ(screen.CursorColumn(), c.cursorColumn) << c.name;
  for (const auto& [row, text] : c.rows) EXPECT_EQ(Row(screen, row), Padded(text)) << c.name << ", row " << row;
}

// k80 fills a row exactly; k78 leaves two columns free, so it fits from columns 1 to 3 but not
// from column 10.
const std::string k80(80, 'x');
const std::string k78(78, 'b');

// Worked cases: from column 75, ten characters would end at 84, so they start row 6 and leave the
// cursor at column 11; from column 71 they end at 80 and the cursor waits at 81 on row 3; a line
// end from there moves to row 4 only, not once more for the full row; from column 10, k78 would
// end at 87, so it goes to row 6 and its line end reaches row 7.
INSTANTIATE_TEST_SUITE_P(
    TextScreen, PrintRules,
    testing::Values(
        PrintCase{"text that fits stays on the row", 1, 1, {{"AB", false}, {"CD", true}}, 2, 1, {{1, "ABCD"}}},
        PrintCase{"text that does not fit starts the next row", 5, 75, {{"0123456789", false}}, 6, 11,
                  {{5, ""}, {6, "0123456789"}}},
        PrintCase{"text filling the row to column 80 keeps the cursor on it", 3, 71, {{"0123456789", false}}, 3, 81,
                  {{3, std::string(70, ' ') + "0123456789"}}},
        PrintCase{"a line end after column 80 moves once", 3, 1, {{k80, true}, {"next", true}}, 5, 1,
                  {{3, k80}, {4, "next"}, {5, ""}}},
        PrintCase{"an empty text with a line end only moves the cursor", 2, 1, {{"", true}, {"", true}}, 4, 1, {}},
        PrintCase{"a long text from column 1 wraps", 1, 1, {{k80 + "yz", true}}, 3, 1, {{1, k80}, {2, "yz"}}},
        PrintCase{"the fit rule ignores the first column", 1, 1, {{k78, false}, {"", true}}, 2, 1, {{1, k78}}},
        PrintCase{"banner of 78 from column 10 goes to the next row", 5, 10, {{k78, true}}, 7, 1,
                  {{5, ""}, {6, k78}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// 640 by 400 pixels is 80 columns of 8 pixels and 25 rows of 16; the rows in use stop at 24, so
// row 25 lies outside them.
TEST(TextScreen, StartsLightGreyOnBlackWithRowsOneTo24InUse) {
  ScreenModel screen;
  EXPECT_EQ(screen.Mode(), ScreenMode::Text);
  EXPECT_EQ(screen.Width(), 640);
  EXPECT_EQ(screen.Height(), 400);
  EXPECT_EQ(screen.Foreground(), 7);
  EXPECT_EQ(screen.Background(), 0);
  EXPECT_EQ(screen.ViewTop(), 1);
  EXPECT_EQ(screen.ViewBottom(), 24);
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(TextScreen, BackgroundIsTakenModuloEight) {
  ScreenModel screen;
  // 9 modulo 8 gives 1, and colour 1 clears to the blue checked below.
  screen.SetColors(7, 9);
  EXPECT_EQ(screen.Background(), 1);
  screen.Clear();
  EXPECT_EQ(screen.Colour(screen.PixelAt(0, 0)), (Rgb{0, 0, 170}));
  EXPECT_EQ(screen.Colour(screen.PixelAt(639, 399)), (Rgb{0, 0, 170})) << "row 25 is cleared too";
}

TEST(TextScreen, ClearFillsTheRowsInUseAndTheLastRowOnly) {
  ScreenModel screen;
  // Widens the rows in use to all 25, so that row 25 can be written with old too and its clearing
  // shows.
  screen.SetView(1, 25);
  for (int row = 1; row <= 25; ++row) {
    screen.Locate(row, 1);
    screen.Print("old", false);
  }
  screen.SetView(10, 20);
  screen.SetColors(7, 1);
  // With rows 10 to 20 in use, Clear blanks those rows and row 25, leaves rows 9 and 21 to 24
  // alone, and puts the cursor at row 10, column 1.
  screen.Clear();
  EXPECT_EQ(Row(screen, 9), Padded("old")) << "row 9 is outside the rows in use";
  EXPECT_EQ(Row(screen, 10), Padded("")) << "row 10";
  EXPECT_EQ(Row(screen, 20), Padded("")) << "row 20";
  EXPECT_EQ(Row(screen, 21), Padded("old")) << "row 21 is outside the rows in use";
  EXPECT_EQ(Row(screen, 25), Padded("")) << "the last row is always cleared";
  EXPECT_EQ(screen.CursorRow(), 10);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(TextScreen, PrintingBelowTheRowsInUseScrollsThemAndLeavesTheLastRow) {
  ScreenModel screen;
  screen.SetColors(7, 1);
  screen.Clear();
  for (int line = 1; line <= 26; ++line) screen.Print("line " + std::to_string(line), true);
  // 26 lines ended in rows 1 to 24: three rows scrolled off the top (line 24 ended scrolls once).
  EXPECT_EQ(Row(screen, 1), Padded("line 4")) << "row 1";
  EXPECT_EQ(Row(screen, 23), Padded("line 26")) << "row 23";
  EXPECT_EQ(Row(screen, 24), Padded("")) << "row 24 is the fresh line";
  EXPECT_EQ(Row(screen, 25), Padded("")) << "row 25 never moves";
  // Pixel row 24 times 16, that is 384, is the first pixel row of screen row 25.
  EXPECT_EQ(screen.Colour(screen.PixelAt(0, 24 * 16)), (Rgb{0, 0, 170})) << "row 25 keeps its blue";
  EXPECT_EQ(screen.CursorRow(), 24);
}

// The expected rows hold only if printing starts on row 10 after SetView: c ending on row 12
// scrolls b up into row 10, and d ending scrolls again, leaving c, d and a blank row 12, while row
// 5 above the view keeps its text.
TEST(TextScreen, ScrollingWithinAViewLeavesTheRowsAbove) {
  ScreenModel screen;
  screen.Locate(5, 1);
  screen.Print("above", true);
  screen.SetView(10, 12);
  for (const char* text : {"a", "b", "c", "d"}) screen.Print(text, true);
  EXPECT_EQ(Row(screen, 5), Padded("above"));
  EXPECT_EQ(Row(screen, 10), Padded("c"));
  EXPECT_EQ(Row(screen, 11), Padded("d"));
  EXPECT_EQ(Row(screen, 12), Padded(""));
}

TEST(TextScreen, TextReachesThePixelsThroughTheFont) {
  ScreenModel screen;
  screen.SetColors(7, 1);
  screen.Clear();
  screen.Print("\xdb", false);  // the full block: every pixel of the cell in the foreground
  // A cell is 8 by 16 pixels, so x 0 to 7 and y 0 to 15 make up the first cell; pixel column 8
  // starts the second cell, which is still background 1.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(screen.PixelAt(x, y), 7) << x << "," << y;
  }
  EXPECT_EQ(screen.PixelAt(8, 0), 1);
}

TEST(TextScreen, TabToMovesOnTheSameRowWithoutWriting) {
  ScreenModel screen;
  screen.Print("*", false);
  // Only moves the cursor to column 80; the gap keeps the blanks already there, and the second
  // star lands in column 80.
  screen.TabTo(80);
  screen.Print("*", true);
  EXPECT_EQ(Row(screen, 1), "*" + std::string(78, ' ') + "*");
  EXPECT_EQ(screen.CursorRow(), 2);
}

// Echo writes a at 79 and b at 80, then wraps c to row 2, column 1; the trail lets EraseBack
// retrace those steps, so erasing c puts the cursor back at column 81 of row 1, where it stood
// after b.
TEST(TextScreen, EchoWrapsAndEraseBackStepsOverTheWrap) {
  ScreenModel screen;
  screen.Locate(1, 79);
  EchoTrail trail;
  screen.Echo("abc", trail);
  EXPECT_EQ(screen.CharAt(1, 80), 'b');
  EXPECT_EQ(screen.CharAt(2, 1), 'c');
  screen.EraseBack(trail);
  EXPECT_EQ(screen.CharAt(2, 1), ' ');
  EXPECT_EQ(screen.CursorRow(), 1) << "back past the end of row 1, as after the b";
  EXPECT_EQ(screen.CursorColumn(), 81);
  screen.EraseBack(trail);
  EXPECT_EQ(screen.CharAt(1, 80), ' ');
  EXPECT_EQ(screen.CursorRow(), 1);
  EXPECT_EQ(screen.CursorColumn(), 80);
}

// After kept, the cursor is at column 5; choosing Text again keeps that position, the text and
// background 1.
TEST(ScreenModes, SelectingTheActiveModeChangesNothing) {
  ScreenModel screen;
  screen.SetColors(7, 1);
  screen.Print("kept", false);
  screen.SetMode(ScreenMode::Text);
  EXPECT_EQ(screen.CharAt(1, 1), 'k');
  EXPECT_EQ(screen.Background(), 1);
  EXPECT_EQ(screen.CursorColumn(), 5);
}

// Leaving Text and coming back resets the colours to 7 on 0 and clears to black, despite the
// earlier blue clear.
TEST(ScreenModes, ANewModeStartsFresh) {
  ScreenModel screen;
  screen.SetColors(7, 1);
  screen.Clear();
  screen.SetMode(ScreenMode::TwoColour);
  screen.SetMode(ScreenMode::Text);
  EXPECT_EQ(screen.Foreground(), 7);
  EXPECT_EQ(screen.Background(), 0);
  EXPECT_EQ(screen.Colour(screen.PixelAt(0, 0)), (Rgb{0, 0, 0}));
}

}  // namespace
