// The heat-input screen: its rows, the zero-travel-speed rule, both formulas, and results
// beyond the Number range printed without an error.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/number_text.h"
#include "screen_scenario.h"

namespace {

// Rows are counted from 1, as laid out in the first test: prompts on rows 1 to 4, heat input on
// row 6, travel speed on row 8 and the question on row 10.
constexpr int kHeatInputRow = 6;
constexpr int kTravelSpeedRow = 8;

// The number text brings its own surrounding spaces (a sign position in front, one space after),
// so none are added here.
std::string HeatInputLine(const std::string& numberText) {
  return "YOUR ACTUAL HEAT INPUT WOULD BE" + numberText + "JOULES PER INCH.";
}
std::string TravelSpeedLine(const std::string& numberText) {
  return "YOUR MINIMUM TRAVEL SPEED IS" + numberText + "INCHES PER MINUTE";
}

TEST(HeatInput, ShowsPromptsAndResultsOnTheirRows) {
  // "11" picks the option, and each "\r" stands for Enter after an entry.
  Scenario run = RunProgram("11\r30000\r150\r25\r10\r");
  // Heat input is amps × volts × 60 ÷ travel speed: 150 × 25 × 60 ÷ 10 = 22500. Travel speed is
  // the same product over the maximum: 225000 ÷ 30000 = 7.5.
  const std::vector<std::string> rows{
      "ENTER THE MAXIMUM JOULES PER INCH ALLOWED? 30000",
      "ENTER AMPS? 150",
      "ENTER VOLTS? 25",
      "ENTER A POSSIBLE TRAVEL SPEED ? 10",
      "",
      HeatInputLine(" 22500 "),
      "",
      TravelSpeedLine(" 7.5 "),
      "",
      "WOULD YOU LIKE TO CONTINUE ? ",
      "",
  };
  EXPECT_TRUE(ShowsRows(run, 1, rows));
}

// Expected texts for infinity and NaN come from NumberText itself rather than being spelled out.
const std::string kInfinite = NumberText(std::numeric_limits<Number>::infinity());
const std::string kUndefined = NumberText(std::numeric_limits<Number>::quiet_NaN());

struct Case {
  const char* name;
  const char* entries;  // maximum, amps, volts, travel speed
  std::string heatInput;
  std::string travelSpeed;
};
// Lets gtest name each case in its output by its name field.
void PrintTo(const Case& value, std::ostream* out) { *out << value.name; }

class HeatInputResults : public ::testing::TestWithParam<Case> {};

TEST_P(HeatInputResults, AreStandardNumberText) {
  const Case& c = GetParam();
  // The rows follow the same layout as in the first test.
  Scenario run = RunProgram("11\r" + std::string(c.entries));
  EXPECT_EQ(run.Row(kHeatInputRow), Padded(HeatInputLine(c.heatInput))) << "row " << kHeatInputRow;
  EXPECT_EQ(run.Row(kTravelSpeedRow), Padded(TravelSpeedLine(c.travelSpeed))) << "row " << kTravelSpeedRow;
  EXPECT_EQ(run.Row(10), Padded("WOULD YOU LIKE TO CONTINUE ? ")) << "row 10: no error, the question follows";
}

// An empty or zero travel speed acts as 12: 225000 ÷ 12 = 18750. An empty maximum divides by zero,
// giving infinity. With every entry empty, 0 ÷ 0 gives an undefined result.
INSTANTIATE_TEST_SUITE_P(
    Entries, HeatInputResults,
    ::testing::Values(
        Case{"NoTravelSpeedMeansTwelve", "30000\r150\r25\r\r", " 18750 ", " 7.5 "},
        Case{"ZeroTravelSpeedMeansTwelve", "30000\r150\r25\r0\r", " 18750 ", " 7.5 "},
        Case{"NegativeTravelSpeedStays", "30000\r150\r25\r-10\r", "-22500 ", " 7.5 "},
        Case{"SpeedBelowOne", "90000\r100\r10\r10\r", " 6000 ", " .6666667 "},
        Case{"FifteenMillion", "30000\r1000\r100\r0.4\r", " 1.5E+07 ", " 200 "},
        Case{"NegativeCurrent", "30000\r-150\r25\r10\r", "-22500 ", "-7.5 "},
        // Multiplied and divided in single precision this would read 7010.925.
        Case{"ExtendedPrecision", "30000\r185.4\r15\r23.8\r", " 7010.924 ", " 5.562 "},
        Case{"NoMaximumGivesAnInfiniteSpeed", "\r150\r25\r10\r", " 22500 ", kInfinite},
        Case{"NothingEnteredGivesAnUndefinedSpeed", "\r\r\r\r", " 0 ", kUndefined}),
    CaseName());

}  // namespace
