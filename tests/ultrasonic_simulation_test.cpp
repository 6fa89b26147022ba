// Option 12, the ultrasonic sketch: keys in from the main menu, then its result rows, the
// beep of the third leg and the pixels of the drawing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// The seven entries of one pass, as typed. The weld: 60 degree groove, root face 1/4,
// root opening 1/8, its first edge 2 in. from the transducer.
struct Entries {
  // Braced lists fill these three first, in prompt order; cases that need a groove angle or root
  // face list those after them, and every field left out keeps its default below.
  std::string soundPath, angle, thickness;
  std::string grooveAngle = "60", rootFace = ".25", rootOpening = ".125", distance = "2";
};

// All seven answers in the order the pass asks for them, each ended with Enter, so the run stops
// at the repeat question.
std::string PassKeys(const Entries& entries) {
  return Answered({entries.soundPath, entries.angle, entries.thickness, entries.grooveAngle, entries.rootFace,
                   entries.rootOpening, entries.distance});
}

// Option 12 from the menu, Enter at the introduction, then one pass up to the repeat question.
std::string VisitKeys(const Entries& entries) { return "12\r\r" + PassKeys(entries); }

// Counts the pixels of one colour index in the inclusive rectangle from left to right and top to
// bottom; the defaults cover the whole 640 by 480 screen that the drawing uses.
int CountColour(const ScreenModel& screen, int colour, int left = 0, int top = 0, int right = 639,
                int bottom = 479) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) count += screen.PixelAt(x, y) == colour;
  }
  return count;
}

// World (x, y) is drawn at the pixel nearest to ((x + 3) * 639/15, (7 - y) * 479/9).
constexpr int kUpperSurfaceRow = 319;  // thickness 1: 6 * 479/9 = 319.3
constexpr int kLowerSurfaceRow = 373;  // y = 0: 7 * 479/9 = 372.6

// --- the introduction and the prompts

TEST(UltrasonicSimulation, IntroductionStandsFromRowTenOnBlue) {
  // Only option 12 is typed, so the run waits at the introduction's Enter prompt.
  Scenario run = RunProgram("12\r");
  EXPECT_EQ(run.screen.Mode(), ScreenMode::Text);
  EXPECT_TRUE(ShowsRows(run, 1, std::vector<std::string>(9))) << "rows 1 to 9 blank";
  EXPECT_EQ(run.Row(10),
            Padded(" This program provides a rough graphic representation of the Ultrasonic"));
  EXPECT_EQ(run.Row(11), Padded("Inpection process. Now so much more is built into a machine."));
  // The credit's wording is not checked, only that its row is not blank.
  EXPECT_NE(run.Row(12), Padded("")) << "the one-line credit";
  EXPECT_EQ(run.Row(13), Padded(""));
  EXPECT_EQ(run.Row(14), Padded("Press Enter to continue?"));
  // Colour index 1 is the blue the introduction clears to, checked in the top-left cell and at the
  // bottom-right pixel of row 25.
  EXPECT_EQ(run.screen.PixelAt(0, 0), 1) << "top left cell blue";
  EXPECT_EQ(run.screen.PixelAt(639, 399), 1) << "row 25 blue";
}

TEST(UltrasonicSimulation, AsksTheSevenValuesFromRowTen) {
  // Six answers are typed, so the seventh prompt waits with no answer after it.
  Scenario run = RunProgram("12\r\r1\r45\r1\r60\r.25\r.125\r");
  const std::vector<std::string> expected = {
      "Enter sound path? 1",
      "Enter Angle? 45",
      "Enter the material thickness? 1",
      "Enter the Groove Angle? 60",
      "Enter the root face? .25",
      "Enter the root opening? .125",
      "Enter the Distance From 1st edge of weld to transducer?"};
  EXPECT_TRUE(ShowsRows(run, 10, expected));
  EXPECT_TRUE(ShowsRows(run, 1, std::vector<std::string>(9))) << "rows 1 to 9 blank";
}

// --- the result rows

TEST(UltrasonicSimulation, ResultRowsStandBelowTheDrawing) {
  // In sixteen-colour mode, 480 pixel rows make 30 text rows. With path 1 at 45 degrees the depth
  // comes to 1 times cos 45, .7071, shown as .707, and the distance to 1 times sin 45, also shown
  // as .707.
  Scenario run = RunProgram(VisitKeys({"1", "45", "1"}));
  ASSERT_EQ(run.screen.Mode(), ScreenMode::SixteenColour);
  ASSERT_EQ(run.rows.size(), 30u);
  EXPECT_EQ(run.Row(25), Padded("Transducer Angle 45 °   Material Thickness 1 in.   Sound Path 1 in"));
  EXPECT_EQ(run.Row(26), Padded("Depth of Indication .707 in  Distance from Trans. .707 in"));
  EXPECT_EQ(run.Row(27), Padded("Groove Angle 60 °     Root Opening .125     Root Face .25"));
  EXPECT_EQ(run.Row(28), Padded(""));
  EXPECT_EQ(run.Row(29), Padded("Would you like to do another?"));
  EXPECT_TRUE(ShowsRows(run, 1, std::vector<std::string>(24))) << "rows 1 to 24 blank";
}

struct BeamCase {
  const char* name;
  Entries entries;
  const char* depthRow;  // row 26
  int beeps;
};

void PrintTo(const BeamCase& c, std::ostream* out) { *out << c.name; }

class BeamCases : public testing::TestWithParam<BeamCase> {};

// Row 1 carries the third-leg message exactly when a beep is expected, and is blank otherwise.
TEST_P(BeamCases, DepthRowAndBeep) {
  const BeamCase& c = GetParam();
  Scenario run = RunProgram(VisitKeys(c.entries));
  EXPECT_EQ(run.Row(26), Padded(c.depthRow)) << "row 26";
  EXPECT_EQ(run.beeps, c.beeps);
  EXPECT_EQ(run.Row(1), Padded(c.beeps ? "The Graphics for the Third Leg are not programmed" : ""))
      << "row 1";
}

// Worked numbers: path 2 at 45 degrees in thickness 1 goes down 1.414, past the lower surface, so
// the depth is 2 minus 1.414, which is .586; path 3 at 60 degrees in thickness .5 goes down 1.5,
// and 1.5 minus twice .5 gives a depth of .5, with a distance of 3 times sin 60, 2.598, and a
// beep. Straight down in thickness 1, path 1 reaches the lower surface, path 2 returns to the top,
// path 4 is a third leg with depth 2, and path 5 lies past it.
INSTANTIATE_TEST_SUITE_P(
    UltrasonicSimulation, BeamCases,
    testing::Values(
        BeamCase{"FirstLeg",
                 {"1", "45", "1"},
                 "Depth of Indication .707 in  Distance from Trans. .707 in",
                 0},
        BeamCase{"SecondLeg",
                 {"2", "45", "1"},
                 "Depth of Indication .586 in  Distance from Trans. 1.414 in",
                 0},
        BeamCase{"ThirdLeg",
                 {"3", "60", ".5"},
                 "Depth of Indication .5 in  Distance from Trans. 2.598 in",
                 1},
        BeamCase{"StraightDownToTheLowerSurfaceIsTheFirstLeg",
                 {"1", "0", "1"},
                 "Depth of Indication 1 in  Distance from Trans. 0 in",
                 0},
        BeamCase{"StraightDownTwiceTheThicknessIsTheSecondLeg",
                 {"2", "0", "1"},
                 "Depth of Indication 0 in  Distance from Trans. 0 in",
                 0},
        BeamCase{"StraightDownFourTimesTheThicknessIsTheThirdLeg",
                 {"4", "0", "1"},
                 "Depth of Indication 2 in  Distance from Trans. 0 in",
                 1},
        BeamCase{"PathJustBelowSevenTenthsIsCutDown",
                 {".7", "0", "1"},
                 "Depth of Indication .699 in  Distance from Trans. 0 in",
                 0},
        // The unrounded depth exceeds the thickness, its rounded value equals it.
        BeamCase{"DepthRoundedOntoTheThicknessIsTheThirdLeg",
                 {"1.4142127", "45", "1"},
                 "Depth of Indication-1 in  Distance from Trans. .999 in",
                 1},
        BeamCase{"RightAngleStaysInTheFirstLeg",
                 {"1.23456", "90", "1"},
                 "Depth of Indication 0 in  Distance from Trans. 1.234 in",
                 0},
        // Both values are floored; the stored depth is floored a second time when shown.
        BeamCase{"NegativeSoundPath",
                 {"-1", "45", "1"},
                 "Depth of Indication-.709 in  Distance from Trans.-.708 in",
                 0},
        BeamCase{"NegativeAngle",
                 {"1", "-45", "1"},
                 "Depth of Indication .707 in  Distance from Trans.-.708 in",
                 0},
        BeamCase{"BeyondTheThirdLegShowsNoDepth",
                 {"5", "0", "1"},
                 "Depth of Indication 0 in  Distance from Trans. 0 in",
                 0}),
    CaseName());

TEST(UltrasonicSimulation, SoundPathShowsAsTypedWhileItsDepthIsCut) {
  // Row 25 shows the sound path as typed, .7, while the depth row of the same pass reads .699.
  Scenario run = RunProgram(VisitKeys({".7", "0", "1"}));
  EXPECT_EQ(run.Row(25), Padded("Transducer Angle 0 °   Material Thickness 1 in.   Sound Path .7 in"));
}

// A pass where no leg holds shows no depth, whatever an earlier pass worked out.
TEST(UltrasonicSimulation, NoLegShowsNoDepthFromAnEarlierPass) {
  // The first pass works out a depth of .707; answering y starts a second pass whose path of 5
  // straight down lies past the third leg, so the depth row must read 0 and no light-green beam is
  // drawn.
  Scenario run = RunProgram(VisitKeys({"1", "45", "1"}) + "y\r" + PassKeys({"5", "0", "1"}));
  EXPECT_EQ(run.Row(26), Padded("Depth of Indication 0 in  Distance from Trans. 0 in"));
  EXPECT_EQ(run.beeps, 0);
  EXPECT_EQ(CountColour(run.screen, 10), 0) << "no beam drawn";
}

TEST(UltrasonicSimulation, AnItemThatDoesNotFitStartsTheNextRow) {
  // These entries push row 25 past 80 columns: the sound path's value does not fit after Sound
  // Path and starts row 26, so every later row moves down one and the repeat question lands on row
  // 30.
  Scenario run = RunProgram(VisitKeys({"12345.67", "123.4567", "1234.567"}));
  EXPECT_EQ(run.Row(25),
            Padded("Transducer Angle 123.4567 °   Material Thickness 1234.567 in.   Sound Path"));
  EXPECT_EQ(run.Row(26), Padded(" 12345.67 in"));
  EXPECT_EQ(run.Row(27).substr(0, 19), "Depth of Indication");
  EXPECT_EQ(run.Row(30), Padded("Would you like to do another?"));
}

// --- the drawing

class StandardSketch : public testing::Test {
 protected:
  // The standard pass runs once for the whole suite; the tests only read the shared screen, and
  // TearDownTestSuite frees it.
  static void SetUpTestSuite() {
    run_ = new Scenario(RunProgram(VisitKeys({"1", "45", "1"})));
  }
  static void TearDownTestSuite() { delete run_; }
  static const ScreenModel& Screen() { return run_->screen; }
  static Scenario* run_;
};
Scenario* StandardSketch::run_ = nullptr;

TEST_F(StandardSketch, BackgroundShowsAsVeryDarkRed) {
  // Colour index 0 shows as {16, 0, 0} in this pass, not as black.
  EXPECT_EQ(Screen().Colour(0), (Rgb{16, 0, 0}));
  EXPECT_EQ(Screen().PixelAt(600, 100), 0);
  EXPECT_EQ(Screen().PixelAt(600, 450), 0);
}

TEST_F(StandardSketch, SurfacesRunAcrossTheScreenInWhite) {
  // The surfaces are one pixel thick: the row just above the upper surface and the row just below
  // the lower one stay background.
  for (int x : {0, 100, 600, 639}) {
    EXPECT_EQ(Screen().PixelAt(x, kUpperSurfaceRow), 15) << "upper surface at x " << x;
    EXPECT_EQ(Screen().PixelAt(x, kLowerSurfaceRow), 15) << "lower surface at x " << x;
    EXPECT_EQ(Screen().PixelAt(x, kUpperSurfaceRow - 1), 0) << "above the upper surface at x " << x;
    EXPECT_EQ(Screen().PixelAt(x, kLowerSurfaceRow + 1), 0) << "below the lower surface at x " << x;
  }
}

// The weld's edges at x = 2 (pixel 213), root faces at 2.433 and 2.558 (pixels 231, 237)
// from height .25 (pixel row 359), the weld face out to 2.991 (pixel 255).
TEST_F(StandardSketch, WeldIsOutlinedInLightRedAndFilledInLightBlue) {
  EXPECT_EQ(Screen().PixelAt(240, kUpperSurfaceRow), 12) << "weld face";
  EXPECT_EQ(Screen().PixelAt(234, kLowerSurfaceRow), 12) << "root";
  EXPECT_EQ(Screen().PixelAt(231, 365), 12) << "left root face";
  EXPECT_EQ(Screen().PixelAt(237, 365), 12) << "right root face";
  EXPECT_EQ(Screen().PixelAt(234, 333), 9) << "inside the groove";
  EXPECT_EQ(Screen().PixelAt(234, 368), 9) << "between the root faces";
  EXPECT_EQ(Screen().PixelAt(200, 346), 0) << "left of the weld";
  EXPECT_EQ(Screen().PixelAt(300, 346), 0) << "right of the weld";
  // Light blue stays between pixel columns 213 and 255, from the weld's left edge to the end of
  // its face.
  EXPECT_EQ(CountColour(Screen(), 9, 0, 0, 212, 479), 0) << "nothing filled left of the weld";
  EXPECT_EQ(CountColour(Screen(), 9, 256, 0, 639, 479), 0) << "nothing filled right of it";
}

// The box from x -.25 to .375 (pixels 117 to 144), from the surface up to 1.2 (pixel row 309).
TEST_F(StandardSketch, TransducerSitsOnTheSurfaceInYellow) {
  // Yellow is 14; pixel row 309 is height 1.2, and columns 117 and 144 are x -.25 and x .375.
  EXPECT_EQ(Screen().PixelAt(130, 309), 14) << "top";
  EXPECT_EQ(Screen().PixelAt(117, 314), 14) << "left side";
  EXPECT_EQ(Screen().PixelAt(144, 314), 14) << "right side";
  EXPECT_EQ(Screen().PixelAt(120, kUpperSurfaceRow), 14) << "bottom";
}

// From the entry point (pixel 128, 319) to the path's end at (.707, .293): pixel (158, 357).
TEST_F(StandardSketch, FirstLegBeamIsLightGreenWithItsEndDarkened) {
  // Starting two rows below the surface skips the surface line itself; every pixel row down to 355
  // must hold a light-green pixel between the entry column 128 and the end column 158, so the beam
  // has no gaps.
  for (int y = kUpperSurfaceRow + 2; y <= 355; ++y) {
    EXPECT_GT(CountColour(Screen(), 10, 128, y, 158, y), 0) << "beam in pixel row " << y;
  }
  // At the path's end, pixel (158, 357), the marks hide the beam, and nothing light green lies
  // right of column 158.
  EXPECT_EQ(Screen().PixelAt(158, 357), 0) << "the marks cover the end of the beam";
  EXPECT_EQ(CountColour(Screen(), 10, 159, 0, 639, 479), 0) << "nothing beyond the path's end";
}

// Down to the lower surface at x 1.121 (pixel 176), back up to (1.707, .414): pixel (201, 351).
TEST(UltrasonicSimulation, SecondLegIsReflectedWithAWhiteStrokeAtItsEnd) {
  // Where the beam meets the lower surface row, its colour replaces the white surface; every pixel
  // row from 355 down to two above that surface must hold reflected beam between columns 178 and
  // 200.
  Scenario run = RunProgram(VisitKeys({"2", "45", "1"}));
  EXPECT_EQ(run.screen.PixelAt(176, kLowerSurfaceRow), 10) << "where the beam meets the surface";
  for (int y = 355; y <= kLowerSurfaceRow - 2; ++y) {
    EXPECT_GT(CountColour(run.screen, 10, 178, y, 200, y), 0)
        << "reflected beam in pixel row " << y;
  }
  // White, 15, near pixel (201, 351) is the stroke at the end of the second leg.
  EXPECT_GT(CountColour(run.screen, 15, 196, 340, 206, 352), 0) << "the stroke";
}

TEST(UltrasonicSimulation, RightAngleBeamRunsAlongTheSurfaceOffTheRightEdge) {
  // At 90 degrees the depth is 0 and the distance 20; x 20 maps to (20 + 3) * 639/15, about 980,
  // which is beyond column 639, so the beam covers the upper surface row out to the right edge.
  Scenario run = RunProgram(VisitKeys({"20", "90", "1"}));
  EXPECT_EQ(run.Row(26), Padded("Depth of Indication 0 in  Distance from Trans. 20 in"));
  EXPECT_EQ(run.screen.PixelAt(639, kUpperSurfaceRow), 10);
  EXPECT_EQ(run.screen.PixelAt(400, kUpperSurfaceRow), 10);
}

struct UnfilledCase {
  const char* name;
  Entries entries;
};

void PrintTo(const UnfilledCase& c, std::ostream* out) { *out << c.name; }

class UnfilledWelds : public testing::TestWithParam<UnfilledCase> {};

// The fill point lies on the left root face's line: nothing is filled.
TEST_P(UnfilledWelds, OutlineOnly) {
  // No light blue but some light red means the outline was drawn and the fill left out.
  Scenario run = RunProgram(VisitKeys(GetParam().entries));
  EXPECT_EQ(CountColour(run.screen, 9), 0);
  EXPECT_GT(CountColour(run.screen, 12), 0);
}

// Each case keeps the standard path, angle and thickness and changes only the groove angle or the
// root face.
INSTANTIATE_TEST_SUITE_P(
    UltrasonicSimulation, UnfilledWelds,
    testing::Values(UnfilledCase{"RootFaceHalfTheThickness", {"1", "45", "1", "60", ".5"}},
                    UnfilledCase{"RootFaceTheWholeThickness", {"1", "45", "1", "60", "1"}},
                    UnfilledCase{"NoGrooveAngle", {"1", "45", "1", "0"}}),
    CaseName());

// A groove face wider than a Number holds: the outline cannot be drawn and is left out,
// the rest of the pass goes on as usual.
TEST(UltrasonicSimulation, GrooveBeyondTheNumberRangeIsLeftOut) {
  // Groove angle 120 with root face -3E+38: there is no light red and no light blue, yet the upper
  // surface is still white at column 600 and the result rows match the standard pass.
  Scenario run = RunProgram(VisitKeys({"1", "45", "1", "120", "-3E+38"}));
  EXPECT_EQ(CountColour(run.screen, 12), 0);
  EXPECT_EQ(CountColour(run.screen, 9), 0);
  EXPECT_EQ(run.screen.PixelAt(600, kUpperSurfaceRow), 15);
  EXPECT_EQ(run.Row(26), Padded("Depth of Indication .707 in  Distance from Trans. .707 in"));
  EXPECT_EQ(run.Row(29), Padded("Would you like to do another?"));
}

// --- the repeat question

struct RepeatCase {
  // The answer typed at the repeat question; another says whether a new pass should start.
  const char* name;
  const char* answer;
  bool another;
};

void PrintTo(const RepeatCase& c, std::ostream* out) { *out << c.name; }

class RepeatAnswers : public testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatAnswers, YesStartsAnotherPassAnythingElseReturnsToTheMenu) {
  const RepeatCase& c = GetParam();
  // Either way the screen is back in text mode; a new pass begins at the sound path prompt on row
  // 10 with row 11 blank, otherwise the menu is drawn again from row 1 down to its prompt on row
  // 17.
  Scenario run = RunProgram(VisitKeys({"1", "45", "1"}) + c.answer + "\r");
  EXPECT_EQ(run.screen.Mode(), ScreenMode::Text);
  if (c.another) {
    EXPECT_EQ(run.Row(10), Padded("Enter sound path?")) << "no introduction";
    EXPECT_EQ(run.Row(11), Padded(""));
  } else {
    EXPECT_EQ(run.Row(1), Padded("                      SELECT AN OPTION"));
    EXPECT_EQ(run.Row(17), Padded("SELECT AN OPTION ?"));
  }
}

// Only y or yes, in any mix of letter case and with nothing around them, start another pass; YE,
// an empty answer, and a blank before or after the letters all return to the menu.
INSTANTIATE_TEST_SUITE_P(
    UltrasonicSimulation, RepeatAnswers,
    testing::Values(RepeatCase{"SmallY", "y", true}, RepeatCase{"Yes", "YES", true},
                    RepeatCase{"MixedCaseYes", "yEs", true}, RepeatCase{"No", "n", false},
                    RepeatCase{"Empty", "", false}, RepeatCase{"YE", "YE", false},
                    RepeatCase{"BlankBeforeY", " Y", false},
                    RepeatCase{"BlankAfterYes", "YES ", false}),
    CaseName());

}  // namespace
