// The frame a window keeps: after any change, the band of rows it reports is exactly the
// rows that changed (or all of them when it must redraw everything), and the frame it holds
// shows the screen's colours everywhere.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/shown_frame.h"
#include "screen_scenario.h"

namespace {

struct FrameCase {
  const char* name;
  std::function<void(ScreenModel&)> change;
  bool whole;  // the redraw asked for everything
  int first, count;
};

const FrameCase kFrameCases[] = {
    {"NothingChanged", [](ScreenModel&) {}, false, 0, 0},
    {"NothingChangedButWholeAsked", [](ScreenModel&) {}, true, 0, 400},
    // A full block covers its whole cell.
    {"OneCharacterOnTheSecondRow",
     [](ScreenModel& s) {
       s.Locate(2, 20);
       s.Print("\xdb", false);
     },
     false, 16, 16},
    {"OnePixelOnTheLastRow", [](ScreenModel& s) { s.SetPixel(5, 399, 15); }, false, 399, 1},
    {"TwoPixelsFarApart",
     [](ScreenModel& s) {
       s.SetPixel(0, 3, 15);
       s.SetPixel(639, 100, 15);
     },
     false, 3, 98},
    {"PaletteChanged", [](ScreenModel& s) { s.SetPaletteEntry(1, 63); }, false, 0, 400},
    {"ModeChanged", [](ScreenModel& s) { s.SetMode(ScreenMode::TwoColour); }, false, 0, 200},
};

class ShownFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(ShownFrameTest, ReportsTheChangedRowsAndHoldsTheScreen) {
  ScreenModel screen;
  screen.SetColors(7, 1);
  screen.Clear();
  ShownFrame frame;
  ShownFrame::Rows firstFrame = frame.Take(screen, false);
  EXPECT_EQ(firstFrame.first, 0);
  EXPECT_EQ(firstFrame.count, 400) << "a first frame is whole";

  GetParam().change(screen);
  ShownFrame::Rows rows = frame.Take(screen, GetParam().whole);
  EXPECT_EQ(rows.first, GetParam().first);
  EXPECT_EQ(rows.count, GetParam().count);

  const std::vector<Rgb> expected = screen.ToRgb();
  for (int y = 0; y < screen.Height(); ++y) {
    const Rgb* row = frame.Row(y);
    ASSERT_TRUE(std::equal(row, row + screen.Width(), expected.begin() + y * screen.Width())) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, ShownFrameTest, testing::ValuesIn(kFrameCases), CaseName());

}  // namespace
