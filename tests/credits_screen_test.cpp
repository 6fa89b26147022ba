// The credits screen behind option 13: its frame, banner and notices cell for cell, and the
// key that ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// Rows 1 to 21 as they stand when the screen waits for its key; row 22 holds the prompt.
const std::vector<std::string> kFramedRows{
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
};

void ExpectCreditsScreen(const Scenario& run, const std::string& what) {
  for (int row = 1; row <= 21; ++row) {
    EXPECT_EQ(run.Row(row), kFramedRows[static_cast<std::size_t>(row - 1)]) << what << ": row " << row;
  }
  EXPECT_EQ(run.Row(22), Padded("PRESS ANY KEY TO CONTINUE")) << what << ": row 22, columns 1 to 25";
  for (int row = 23; row <= 25; ++row) EXPECT_EQ(run.Row(row), Padded("")) << what << ": row " << row;
}

TEST(CreditsScreen, DrawsFrameBannerAndNoticesThenWaitsForAKey) {
  Scenario run = RunProgram("13\r");
  ExpectCreditsScreen(run, "waiting");
  EXPECT_EQ(run.Row(6).substr(0, 1), " ") << "row 6, column 1: the banner's blank replaces the frame";
  EXPECT_EQ(run.Row(6).substr(78), " *") << "row 6, columns 79 and 80: blank, then the frame";
  EXPECT_FALSE(run.ended);
}

TEST(CreditsScreen, AnyKeyEndsTheProgramWithNothingMoreShown) {
  const std::vector<std::pair<const char*, std::string>> keys{
      {"a letter", "q"}, {"Enter", "\r"}, {"an arrow", std::string("\0H", 2)}, {"F1", std::string("\0;", 2)}};
  for (const auto& [what, key] : keys) {
    Scenario run = RunProgram("13\r" + key + "1\r");
    EXPECT_TRUE(run.ended) << what;
    ExpectCreditsScreen(run, what);
  }
}

}  // namespace
