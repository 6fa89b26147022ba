// The credits screen behind option 13: its frame, banner and notices cell for cell, and the
// key that ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// The rows as they stand when the screen waits for its key, every row below them blank.
const std::vector<std::string> kWaitingRows{
      "********************************************************************************",
      "*                                                                              *",
      "*                                                                              *",
      "*                                                                              *",
      "*                                                                              *",
      " <<<<<<<<<<<<<<<<<< WELD CALCULATIONS  VER. 1.3 Rev 2020 >>>>>>>>>>>>>>>>>>>>> *",
      "*   CALCULATIONS FOR WELDING SHOP, ENGINEERING AND INSPECTION WORK.            *",
      "*                                                                              *",
      "*   IT GIVES THE CARBON EQUIVALENT OF A STEEL, THE WEIGHT OF WELD METAL        *",
      "*   PER FOOT OF FILLET, GROOVE AND PLUG WELDS, THE HEAT INPUT OF A WELD,       *",
      "*   WELDING COSTS PER POUND OF WELD METAL AND AN ULTRASONIC BEAM SKETCH.       *",
      "*                                                                              *",
      "*   ALL QUANTITIES ARE IN INCH-POUND UNITS: INCHES, POUNDS, DOLLARS, DEGREES,  *",
      "*   AMPS, VOLTS, INCHES PER MINUTE AND CUBIC FEET PER HOUR.                    *",
      "*   ENTER EVERY VALUE IN THESE UNITS; CHEMISTRY IS IN WEIGHT PERCENT.          *",
      "*                                                                              *",
      "*   RESULTS ARE ESTIMATES: CHECK THEM AGAINST THE GOVERNING CODE OR PROCEDURE. *",
      "*                                                                              *",
      "*                                                                              *",
      "*                                                                              *",
      "********************************************************************************",
      "PRESS ANY KEY TO CONTINUE",
};

// Menu option 13 draws the credits screen. No key follows, so the screen is captured while it
// waits.
TEST(CreditsScreen, DrawsFrameBannerAndNoticesThenWaitsForAKey) {
  Scenario run = RunProgram("13\r");
  EXPECT_TRUE(ShowsOnlyRows(run, kWaitingRows));
  // On row 6 the banner's leading blank overwrites the left frame character. The right frame is
  // still drawn in column 80.
  EXPECT_EQ(run.Row(6).substr(0, 1), " ") << "row 6, column 1: the banner's blank replaces the frame";
  EXPECT_EQ(run.Row(6).substr(78), " *") << "row 6, columns 79 and 80: blank, then the frame";
  // The program is still waiting for its key and has not ended.
  EXPECT_FALSE(run.ended);
}

TEST(CreditsScreen, AnyKeyEndsTheProgramWithNothingMoreShown) {
  // Each arrow key and F1 is given as two characters, a NUL byte followed by a code, so the screen
  // must treat both characters as one key.
  const std::vector<std::pair<const char*, std::string>> keys{
      {"a letter", "q"}, {"Enter", "\r"}, {"an arrow", std::string("\0H", 2)}, {"F1", std::string("\0;", 2)}};
  for (const auto& [what, key] : keys) {
    // The trailing "1\r" would choose menu option 1 if the program went on. Because the rows stay
    // unchanged, that input is never acted on.
    Scenario run = RunProgram("13\r" + key + "1\r");
    EXPECT_TRUE(run.ended) << what;
    EXPECT_TRUE(ShowsOnlyRows(run, kWaitingRows)) << what;
  }
}

}  // namespace
