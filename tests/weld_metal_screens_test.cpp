// The weld-metal screens (menu options 4 to 10): keys typed from the menu, then the rows the
// screen shows, for worked examples, rounding at the third decimal, values too wide for their
// fields, results that cannot be printed, the square groove's caution line and repeats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// The question each screen ends on. Its trailing blank is part of the row, so an expected row
// holds exactly the prompt text the screen prints before any answer.
constexpr const char* kQuestion = "WOULD YOU LIKE TO CONTINUE ? ";
// The message that replaces a result the screen cannot compute or print: in the cases below, an
// infinite or undefined area or weight.
constexpr const char* kIllegal = "An illegal function call has been made.";
// Always the row straight after kIllegal in these cases: the screen waits for a key rather than
// asking kQuestion.
constexpr const char* kPressAnyKey = "PRESS ANY KEY TO CONTINUE";
// Starts with a blank, which is part of the row the square-groove screen shows on row 4.
constexpr const char* kCaution = " USE CAUTION WITH SQUARE GROOVE JOINTS GREATER THAN 1/4";

// Keys from the menu on; the rows the two-colour screen shows from row 1 down, every row
// below them blank.
struct WeldCase {
  // Names the instantiated test, through PrintTo below.
  const char* name;
  // Every entry is closed by a carriage return, and an empty entry is a lone "\r", which the
  // screens take as 0. The first key or keys choose the menu option.
  const char* keys;
  // Element 0 is row 1. A blank row is written as "", and rows past the last element must stay
  // blank.
  std::vector<std::string> rows;
};

// googletest prints a parameter with this overload in its messages, so a failing case is reported
// by its name alone rather than as the struct's raw bytes.
void PrintTo(const WeldCase& weldCase, std::ostream* out) { *out << weldCase.name; }

class WeldMetalScreen : public ::testing::TestWithParam<WeldCase> {};

// One parameterised body serves every suite below: only the keys and the expected rows differ.
TEST_P(WeldMetalScreen, ShowsItsRows) {
  const WeldCase& weldCase = GetParam();
  // The run ends where the keys run out, so each case's last row is the screen's state at that
  // moment: the question, or the press-any-key row after a failure.
  Scenario run = RunProgram(weldCase.keys);
  // Every weld-metal screen draws in the two-colour mode, including the ones that stop on
  // kIllegal.
  EXPECT_EQ(run.screen.Mode(), ScreenMode::TwoColour);
  EXPECT_TRUE(ShowsOnlyRows(run, weldCase.rows));
}

// Fillet results are area = leg1 x leg2 / 2 and weight = area x 3.396. For example 0.5 x 0.5 / 2 =
// 0.125, and 40 x 50 / 2 = 1000, which needs four places before the point. The field has three, so
// the value is printed whole behind a "%". The weight field has four places, so 3396.000 fits. The
// InfiniteArea case needs 1E40 to exceed the largest finite value, and InfiniteWeight puts that
// limit between 1.5E38 and 5.1E38.
INSTANTIATE_TEST_SUITE_P(
    FilletWeld, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "4\r\r\r",
                 {"ENTER 1st LEG SIZE? ", "ENTER 2nd LEG SIZE? ", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.000 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE    0.000 POUNDS PER FOOT", "", kQuestion}},
        // 0.125 x 0.283 x 12 is stored as 0.42449998..., below the half.
        WeldCase{"HalfInchLegs", "4\r.5\r.5\r",
                 {"ENTER 1st LEG SIZE? .5", "ENTER 2nd LEG SIZE? .5", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.125 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE    0.424 POUNDS PER FOOT", "", kQuestion}},
        // An area of exactly 0.0625: the half goes away from zero.
        WeldCase{"ExactHalfRoundsUp", "4\r.25\r.5\r",
                 {"ENTER 1st LEG SIZE? .25", "ENTER 2nd LEG SIZE? .5", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.063 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE    0.212 POUNDS PER FOOT", "", kQuestion}},
        // The pounds field has four places before the point, the area field three.
        WeldCase{"AreaTooWideForItsField", "4\r40\r50\r",
                 {"ENTER 1st LEG SIZE? 40", "ENTER 2nd LEG SIZE? 50", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS %1000.000 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE 3396.000 POUNDS PER FOOT", "", kQuestion}},
        WeldCase{"NegativeLeg", "4\r-2\r3\r",
                 {"ENTER 1st LEG SIZE? -2", "ENTER 2nd LEG SIZE? 3", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS  -3.000 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE  -10.188 POUNDS PER FOOT", "", kQuestion}},
        WeldCase{"InfiniteArea", "4\r1E20\r1E20\r",
                 {"ENTER 1st LEG SIZE? 1E20", "ENTER 2nd LEG SIZE? 1E20", "", kIllegal, kPressAnyKey}},
        // A finite area of 1.5E38 prints in full, across two rows; its weight is infinite.
        WeldCase{"InfiniteWeight", "4\r1E19\r3E19\r",
                 {"ENTER 1st LEG SIZE? 1E19", "ENTER 2nd LEG SIZE? 3E19", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS %15000000027488778788890199714057263513",
                  "6.000 SQUARE INCHES", "", kIllegal, kPressAnyKey}}),
    CaseName());

// Going by OneHole and CountTooWideForItsField, each hole weighs 0.222503 for a diameter and
// thickness of 1, and the weight is the count times that. For example 3 holes give -0.6675, which
// rounds away from zero to -0.668. An entry of 40000 keeps only "4000" on its row, so the fifth
// digit is refused. Four digits overflow the three-place count field and take the "%".
INSTANTIATE_TEST_SUITE_P(
    PlugWelds, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "9\r\r\r\r",
                 {"DIAMETER PLUG HOLES? ", "MATERIAL THICKNESS? ", "NUMBER OF HOLES? ",
                  "THESE   0 WILL REQUIRE   0.000 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"OneHole", "9\r1\r1\r1\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 1",
                  "THESE   1 WILL REQUIRE   0.223 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"NoHoles", "9\r1\r1\r0\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 0",
                  "THESE   0 WILL REQUIRE   0.000 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"NegativeCount", "9\r1\r1\r-3\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? -3",
                  "THESE  -3 WILL REQUIRE  -0.668 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"CountTooWideForItsField", "9\r1\r1\r1000\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 1000",
                  "THESE %1000 WILL REQUIRE 222.503 POUNDS OF WELD METAL", kQuestion}},
        // The count is a whole number: the point is refused, so 2.5 leaves 25.
        WeldCase{"PointRefusedInTheCount", "9\r1\r1\r2.5\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 25",
                  "THESE  25 WILL REQUIRE   5.563 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"CountBeyondTheWholeNumberRange", "9\r1\r1\r40000\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 4000",
                  "THESE %4000 WILL REQUIRE 890.012 POUNDS OF WELD METAL", kQuestion}},
        WeldCase{"HexadecimalCount", "9\r1\r1\r&H10\r",
                 {"DIAMETER PLUG HOLES? 1", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? &H10",
                  "THESE  16 WILL REQUIRE   3.560 POUNDS OF WELD METAL", kQuestion}},
        // The count is printed before the weight fails; the message follows on the same row.
        WeldCase{"InfiniteWeight", "9\r1E20\r1\r2\r",
                 {"DIAMETER PLUG HOLES? 1E20", "MATERIAL THICKNESS? 1", "NUMBER OF HOLES? 2",
                  std::string("THESE   2 WILL REQUIRE ") + kIllegal, kPressAnyKey}},
        WeldCase{"UndefinedWeight", "9\r1E20\r0\r2\r",
                 {"DIAMETER PLUG HOLES? 1E20", "MATERIAL THICKNESS? 0", "NUMBER OF HOLES? 2",
                  std::string("THESE   2 WILL REQUIRE ") + kIllegal, kPressAnyKey}}),
    CaseName());

// Area = thickness x root opening, and 400 -> 1359.840 gives a weight of area x 3.3996. Rows run
// in a fixed layout: the two prompts, a blank, then row 4, which holds the caution or is blank,
// then a blank and the results. A thickness of 20 gives area 400, which fits its three places,
// while the weight 1359.84 does not.
INSTANTIATE_TEST_SUITE_P(
    SquareGroove, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "10\r\r\r",
                 {"MATERIAL THICKNESS? ", "ROOT OPENING? ", "", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.000 SQUARE INCHES ",
                  "AND WILL REQUIRE   0.000 POUNDS OF WELD METAL PER FOOT.", "", kQuestion}},
        WeldCase{"HalfInchPlate", "10\r.5\r.25\r",
                 {"MATERIAL THICKNESS? .5", "ROOT OPENING? .25", "", kCaution, "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.125 SQUARE INCHES ",
                  "AND WILL REQUIRE   0.425 POUNDS OF WELD METAL PER FOOT.", "", kQuestion}},
        // The stored thickness is 0.25999999...: the area stays below 0.0325.
        WeldCase{"StoredThicknessBelowItsDecimal", "10\r.26\r.125\r",
                 {"MATERIAL THICKNESS? .26", "ROOT OPENING? .125", "", kCaution, "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS   0.032 SQUARE INCHES ",
                  "AND WILL REQUIRE   0.110 POUNDS OF WELD METAL PER FOOT.", "", kQuestion}},
        WeldCase{"WeightTooWideForItsField", "10\r20\r20\r",
                 {"MATERIAL THICKNESS? 20", "ROOT OPENING? 20", "", kCaution, "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS 400.000 SQUARE INCHES ",
                  "AND WILL REQUIRE %1359.840 POUNDS OF WELD METAL PER FOOT.", "", kQuestion}},
        WeldCase{"NegativeThickness", "10\r-.5\r.25\r",
                 {"MATERIAL THICKNESS? -.5", "ROOT OPENING? .25", "", "",
                  "THE CROSS SECTIONAL AREA OF THIS WELD IS  -0.125 SQUARE INCHES ",
                  "AND WILL REQUIRE  -0.425 POUNDS OF WELD METAL PER FOOT.", "", kQuestion}},
        WeldCase{"InfiniteArea", "10\r1E20\r1E20\r",
                 {"MATERIAL THICKNESS? 1E20", "ROOT OPENING? 1E20", "", kCaution, "", kIllegal, kPressAnyKey}}),
    CaseName());

// The screen prints theoretical and estimated weights. SixtyDegreeVee gives 1.927 and 2.216, a
// ratio near 1.15. The 182-degree case shows that a negative result wider than its field takes "%"
// in front of the minus sign.
INSTANTIATE_TEST_SUITE_P(
    SingleVeeGroove, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "5\r\r\r\r\r",
                 {"ENTER THE MATERIAL THICKNESS? ", "ENTER THE ROOT FACE? ", "ENTER THE GROOVE ANGLE? ",
                  "ENTER THE ROOT OPENING? ", "", "THE CROSS SECTIONAL AREA IS   0.000 SQUARE INCHES.", "",
                  "THE THEORETICAL WEIGHT PER LINEAR FOOT IS   0.000 POUNDS PER FOOT.", "",
                  "THE ESTIMATED WEIGHT PER LINEAR FOOT IS   0.000 POUNDS PER FOOT", "", "", kQuestion}},
        // The root opening is asked last, after the angle.
        WeldCase{"SixtyDegreeVee", "5\r1\r.125\r60\r.125\r",
                 {"ENTER THE MATERIAL THICKNESS? 1", "ENTER THE ROOT FACE? .125", "ENTER THE GROOVE ANGLE? 60",
                  "ENTER THE ROOT OPENING? .125", "", "THE CROSS SECTIONAL AREA IS   0.567 SQUARE INCHES.", "",
                  "THE THEORETICAL WEIGHT PER LINEAR FOOT IS   1.927 POUNDS PER FOOT.", "",
                  "THE ESTIMATED WEIGHT PER LINEAR FOOT IS   2.216 POUNDS PER FOOT", "", "", kQuestion}},
        // Half of 182 degrees lies past the right angle: a negative tangent.
        WeldCase{"VeeBeyondAStraightAngle", "5\r1\r0\r182\r0\r",
                 {"ENTER THE MATERIAL THICKNESS? 1", "ENTER THE ROOT FACE? 0", "ENTER THE GROOVE ANGLE? 182",
                  "ENTER THE ROOT OPENING? 0", "", "THE CROSS SECTIONAL AREA IS -58.291 SQUARE INCHES.", "",
                  "THE THEORETICAL WEIGHT PER LINEAR FOOT IS %-198.166 POUNDS PER FOOT.", "",
                  "THE ESTIMATED WEIGHT PER LINEAR FOOT IS %-227.890 POUNDS PER FOOT", "", "", kQuestion}},
        WeldCase{"InfiniteArea", "5\r1E20\r0\r60\r0\r",
                 {"ENTER THE MATERIAL THICKNESS? 1E20", "ENTER THE ROOT FACE? 0", "ENTER THE GROOVE ANGLE? 60",
                  "ENTER THE ROOT OPENING? 0", "", kIllegal, kPressAnyKey}}),
    CaseName());

// The results stand on a cleared screen: the prompts are gone.
INSTANTIATE_TEST_SUITE_P(
    DoubleVeeGroove, WeldMetalScreen,
    ::testing::Values(
        // Before the clearing, at the last prompt, whose text ends in a blank.
        WeldCase{"PromptsBeforeTheClearing", "6\r1\r.125\r.5\r.125\r",
                 {"ENTER THICKNESS? 1", "ENTER ROOT FACE? .125", "ENTER DEPTH OF GROOVE FROM 1ST SIDE? .5",
                  "ENTER ROOT OPENING? .125", "ENTER GROOVE ANGLE ? "}},
        WeldCase{"EmptyEntries", "6\r\r\r\r\r\r",
                 {"", "", "THE CROSS SECTIONAL AREA IS   0.000 SQUARE INCHES.", "",
                  "THE THEORETICAL WEIGHT PER LINEAR FOOT IS   0.000 POUNDS. ", "",
                  "THE ESTIMATED WEIGHT PER LINEAR FOOT IS   0.000 POUNDS. ", "", kQuestion}},
        // The second side is 1 - 0.5 - 0.125 = 0.375 deep.
        WeldCase{"UnequalVees", "6\r1\r.125\r.5\r.125\r60\r",
                 {"", "", "THE CROSS SECTIONAL AREA IS   0.350 SQUARE INCHES.", "",
                  "THE THEORETICAL WEIGHT PER LINEAR FOOT IS   1.191 POUNDS. ", "",
                  "THE ESTIMATED WEIGHT PER LINEAR FOOT IS   1.489 POUNDS. ", "", kQuestion}},
        // The second side's squared depth is infinite and its tangent 0: undefined.
        WeldCase{"UndefinedArea", "6\r1E20\r\r\r\r\r", {"", "", kIllegal, kPressAnyKey}}),
    CaseName());

// In RightAngleBevel, 90 x 0.01745 = 1.5705 falls 0.000296 short of a right angle, which gives a
// tangent near 3375. Half of that is the 1687.419 area for a thickness of 1. The weight is the
// area times 3.3996.
INSTANTIATE_TEST_SUITE_P(
    SingleBevelGroove, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "7\r\r\r\r\r",
                 {"ENTER THICKNESS? ", "ENTER ROOT FACE? ", "ENTER ROOT OPENING? ", "ENTER GROOVE ANGLE? ", "",
                  "THE CROSS SECTIONAL AREA OF THIS JOINT IS   0.000 SQUARE INCHES", "",
                  "THIS JOINT REQUIRES   0.000 POUNDS OF WELD METAL PER FOOT ", "", kQuestion}},
        WeldCase{"FortyFiveDegreeBevel", "7\r1\r.125\r.125\r45\r",
                 {"ENTER THICKNESS? 1", "ENTER ROOT FACE? .125", "ENTER ROOT OPENING? .125", "ENTER GROOVE ANGLE? 45",
                  "", "THE CROSS SECTIONAL AREA OF THIS JOINT IS   0.508 SQUARE INCHES", "",
                  "THIS JOINT REQUIRES   1.726 POUNDS OF WELD METAL PER FOOT ", "", kQuestion}},
        // 90 x 0.01745 falls just short of a right angle: a tangent of about 3375.
        WeldCase{"RightAngleBevel", "7\r1\r0\r0\r90\r",
                 {"ENTER THICKNESS? 1", "ENTER ROOT FACE? 0", "ENTER ROOT OPENING? 0", "ENTER GROOVE ANGLE? 90", "",
                  "THE CROSS SECTIONAL AREA OF THIS JOINT IS %1687.419 SQUARE INCHES", "",
                  "THIS JOINT REQUIRES %5736.548 POUNDS OF WELD METAL PER FOOT ", "", kQuestion}},
        WeldCase{"InfiniteArea", "7\r1E20\r0\r0\r45\r",
                 {"ENTER THICKNESS? 1E20", "ENTER ROOT FACE? 0", "ENTER ROOT OPENING? 0", "ENTER GROOVE ANGLE? 45", "",
                  kIllegal, kPressAnyKey}}),
    CaseName());

// Both bevels share the entered depth unless the thickness leaves a different depth for the second
// side. EqualBevels has 1 - 0.375 - 0.25 = 0.375, the same as the first.
INSTANTIATE_TEST_SUITE_P(
    DoubleBevelGroove, WeldMetalScreen,
    ::testing::Values(
        WeldCase{"EmptyEntries", "8\r\r\r\r\r\r",
                 {"THICKNESS? ", "DEPTH OF GROOVE FROM EITHER SIDE? ", "ROOT FACE? ", "ROOT OPENING? ",
                  "GROOVE ANGLE? ", "", "THE CROSS SECTIONAL AREA OF THIS JOINT IS   0.000 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE   0.000 POUNDS OF WELD METAL PER FOOT. (THEORETICAL) ", "",
                  "THE ESTIMATED POUNDS PER FOOT REQUIRED IS   0.000", "", kQuestion}},
        WeldCase{"EqualBevels", "8\r1\r.375\r.25\r.125\r45\r",
                 {"THICKNESS? 1", "DEPTH OF GROOVE FROM EITHER SIDE? .375", "ROOT FACE? .25", "ROOT OPENING? .125",
                  "GROOVE ANGLE? 45", "", "THE CROSS SECTIONAL AREA OF THIS JOINT IS   0.266 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE   0.903 POUNDS OF WELD METAL PER FOOT. (THEORETICAL) ", "",
                  "THE ESTIMATED POUNDS PER FOOT REQUIRED IS   1.020", "", kQuestion}},
        // The second side is 1 - 0.25 - 0.25 = 0.5 deep.
        WeldCase{"UnequalBevels", "8\r1\r.25\r.25\r.0625\r60\r",
                 {"THICKNESS? 1", "DEPTH OF GROOVE FROM EITHER SIDE? .25", "ROOT FACE? .25", "ROOT OPENING? .0625",
                  "GROOVE ANGLE? 60", "", "THE CROSS SECTIONAL AREA OF THIS JOINT IS   0.333 SQUARE INCHES", "",
                  "THIS WELD WILL REQUIRE   1.132 POUNDS OF WELD METAL PER FOOT. (THEORETICAL) ", "",
                  "THE ESTIMATED POUNDS PER FOOT REQUIRED IS   1.279", "", kQuestion}},
        WeldCase{"InfiniteArea", "8\r1E20\r0\r0\r0\r45\r",
                 {"THICKNESS? 1E20", "DEPTH OF GROOVE FROM EITHER SIDE? 0", "ROOT FACE? 0", "ROOT OPENING? 0",
                  "GROOVE ANGLE? 45", "", kIllegal, kPressAnyKey}}),
    CaseName());

// The caution line stands on row 4 only for a stored thickness strictly above 0.25.
TEST(SquareGroove, CautionsOnlyAboveAQuarterInch) {
  // One thickness entry and whether the caution must appear for it.
  struct Threshold {
    const char* thickness;
    bool caution;
  };
  // Each row is checked at both sides of the limit: an empty entry (0), exactly .25, a negative
  // value, the first entry just above .25, and .26. The value .26 is stored below its decimal but
  // still above .25.
  for (const Threshold& threshold : {Threshold{"", false}, Threshold{".25", false}, Threshold{"-1", false},
                                     Threshold{".2500001", true}, Threshold{".26", true}}) {
    // Only the thickness is typed. The root opening is left empty, so every run reaches the
    // question.
    Scenario run = RunProgram(std::string("10\r") + threshold.thickness + "\r\r");
    // Padded turns the expected text into a whole screen row, and an empty caution means row 4
    // must be blank.
    EXPECT_EQ(run.Row(4), Padded(threshold.caution ? kCaution : "")) << threshold.thickness << ": row 4";
    // The caution line brings a blank row after it, which pushes the question from row 8 to row 9.
    // Checking the question row confirms that no other line shifted.
    EXPECT_EQ(run.Row(threshold.caution ? 9 : 8), Padded(kQuestion)) << threshold.thickness;
  }
}

// The double-vee screen clears its sketch along with its prompts before the results.
TEST(DoubleVeeGroove, NothingOfTheSketchStandsBesideTheResults) {
  // The same keys as the UnequalVees case, run to the question.
  Scenario run = RunProgram("6\r1\r.125\r.5\r.125\r60\r");
  // Counts every non-zero pixel, so one leftover sketch pixel is enough to fail.
  int lit = 0;
  // With 8-pixel text rows, pixel row 72 is the top of text row 10. The results take rows 1 to 9,
  // so anything lit from here down can only be left over from the sketch.
  for (int y = 9 * 8; y < run.screen.Height(); ++y) {
    for (int x = 0; x < run.screen.Width(); ++x) lit += run.screen.PixelAt(x, y) != 0;
  }
  EXPECT_EQ(lit, 0) << "lit pixels below row 9";
}

// One weld-metal screen as the two loop tests below need it.
struct Screen {
  const char* name;
  // The menu keys that start the screen, including their carriage return.
  const char* option;
  // How many entries the screen asks for before kQuestion. These counts match the prompt rows in
  // the suites above, for example 5 for the double vee with its groove angle asked last.
  int prompts;
};

// Option 4 to 10 except 9's place in the menu order. Each of the seven screens appears once, so
// both loops cover every weld-metal screen.
const Screen kScreens[] = {{"FilletWeld", "4\r", 2},       {"SingleVeeGroove", "5\r", 4},
                           {"DoubleVeeGroove", "6\r", 5},  {"SingleBevelGroove", "7\r", 4},
                           {"DoubleBevelGroove", "8\r", 5}, {"PlugWelds", "9\r", 3},
                           {"SquareGroove", "10\r", 2}};

// A yes starts the screen over: cleared, sketch redrawn, prompts from row 1, every value 0
// again, so the screen looks exactly as when it first ran with empty entries.
TEST(WeldMetalScreens, YesRunsTheScreenAgainFromItsFirstStepWithFreshValues) {
  for (const Screen& screen : kScreens) {
    // The first pass answers every prompt with 7 so that stale values would show. After "Y" every
    // prompt is left empty. If any value survived the repeat, the rows would differ from a run
    // that was empty from the start.
    Scenario repeated = RunProgram(std::string(screen.option) + Repeat(screen.prompts, "7\r") + "Y\r" +
                                   Repeat(screen.prompts, "\r"));
    // The reference: the same screen entered once with empty entries.
    Scenario first = RunProgram(std::string(screen.option) + Repeat(screen.prompts, "\r"));
    // Compares the whole text grid row by row, not only the rows listed in the suites.
    EXPECT_EQ(repeated.rows, first.rows) << screen.name;
    // The pixel comparison catches a sketch drawn twice or not cleared, which the text rows alone
    // would miss.
    EXPECT_TRUE(repeated.screen.Pixels() == first.screen.Pixels()) << screen.name << ": pixels differ";
  }
}

// Answering "N" at the question must leave the weld-metal screen for the menu.
TEST(WeldMetalScreens, NoShowsTheMenuOnTheTextScreen) {
  for (const Screen& screen : kScreens) {
    // Empty entries reach the question with the fewest keys, and "N\r" then answers it.
    Scenario run = RunProgram(std::string(screen.option) + Repeat(screen.prompts, "\r") + "N\r");
    EXPECT_TRUE(ShowsFreshMenu(run)) << screen.name;
    // The menu is back in text mode, so the two-colour mode set by the screen does not outlast it.
    EXPECT_EQ(run.screen.Mode(), ScreenMode::Text) << screen.name;
  }
}

}  // namespace
