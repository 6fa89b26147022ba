// The program in its window on a real X server: keys typed with xdotool reach the program
// with their codes, the window shows the screen pixel for pixel at its size, and the
// program ends with code 0 when its flow ends or its window is closed.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "real_parts.h"

namespace {

using real::HeadlessKeys;
using real::ProgramWindow;
using real::TempDir;

// A case's name as a test name: its letters and digits.
std::string CaseName(const char* name) {
  std::string result;
  for (const char* c = name; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) result += *c;
  }
  return result;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
    window_.emplace(scratch_);
    ASSERT_TRUE(window_->Ready()) << window_->Log();
  }

  TempDir scratch_;
  std::optional<ProgramWindow> window_;
};

struct Step {
  const char* keys;  // xdotool key names
  ScreenMode mode;   // the screen they lead to
};

struct ScreenCase {
  const char* name;
  std::vector<Step> steps;
};

// Each case starts the program afresh and types its steps; after each step the window must
// show what the headless run of the keys so far shows, at that screen's size.
const ScreenCase kScreenCases[] = {
    {"menu at start-up", {{"", ScreenMode::Text}}},
    {"rejected menu choice", {{"9 9 Return", ScreenMode::Text}}},
    {"number prompt: keys without a code ignored, Backspace",
     {{"1 Return 0 period 2 Left F1 BackSpace 3 Return", ScreenMode::Text}}},
    // In a text entry a key with a code is stored (Escape too), a key without one is not: a
    // Delete sent as its character 127 would show here.
    {"text prompt: Latin-1, Tab, Escape, every key without a code",
     {{"3 Return 2 5 Return A eacute Tab B Escape C Delete Left Right Up Down Home End Prior Next Insert F1 F10 "
       "F11 F12 BackSpace D",
       ScreenMode::Text}}},
    {"two-colour screen and back", {{"4 Return 1 Return", ScreenMode::TwoColour}, {"1 Return n Return", ScreenMode::Text}}},
    {"sixteen-colour screen and back",
     {{"1 2 Return Return 2 Return 4 5 Return 1 Return 6 0 Return Return Return 1 Return", ScreenMode::SixteenColour},
      {"n Return", ScreenMode::Text}}},
};

void PrintTo(const ScreenCase& screenCase, std::ostream* out) { *out << screenCase.name; }

class WindowScreenTest : public WindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(WindowScreenTest, ShowsWhatTheHeadlessRunShows) {
  std::vector<HeadlessResult> expected;
  std::string keys;
  for (const Step& step : GetParam().steps) {
    keys += std::string(" ") + step.keys;
    expected.push_back(RunHeadless(HeadlessKeys(keys)));
    ASSERT_EQ(expected.back().screen.Mode(), step.mode) << "the keys " << keys << " lead to another screen";
  }

  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(std::string("after the keys ") + GetParam().steps[i].keys);
    const ScreenModel& screen = expected[i].screen;
    window_->Type(GetParam().steps[i].keys);
    real::PixelDifference difference = window_->WaitUntilShowing(screen);
    EXPECT_TRUE(difference.sameSize && difference.differing == 0) << difference;
    std::string geometry = window_->Geometry();
    std::string size = std::to_string(screen.Width()) + "x" + std::to_string(screen.Height());
    EXPECT_NE(geometry.find("Geometry: " + size), std::string::npos) << geometry;
  }
  EXPECT_TRUE(window_->Program().Running()) << window_->Log();
}

INSTANTIATE_TEST_SUITE_P(Keys, WindowScreenTest, ::testing::ValuesIn(kScreenCases),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return CaseName(info.param.name); });

TEST_F(WindowTest, StaysAtTheScreensSizeWhenResized) {
  window_->Xdotool("windowsize " + window_->Window() + " 800 600");
  real::PixelDifference difference = window_->WaitUntilShowing(RunHeadless("").screen);
  EXPECT_TRUE(difference.sameSize && difference.differing == 0) << difference;
}

// The last key has long been read when the flow leaves the two-colour screen, so no event
// but the flow's own change leads the window back to the text screen's size.
TEST_F(WindowTest, TakesTheScreensSizeWhenTheKeysComeAllAtOnce) {
  const std::string keys = "4 Return 1 Return 1 Return n Return";
  window_->Xdotool("key --delay 0 " + keys);
  EXPECT_TRUE(real::WaitUntil([&] { return window_->Geometry().find("Geometry: 640x400") != std::string::npos; }))
      << window_->Geometry();
  real::PixelDifference difference = window_->WaitUntilShowing(RunHeadless(HeadlessKeys(keys)).screen);
  EXPECT_TRUE(difference.sameSize && difference.differing == 0) << difference;
}

// Without a window manager nothing else places the window.
TEST_F(WindowTest, StandsWholeOnTheScreenWithoutAWindowManager) {
  real::CommandResult info = real::RunCommand("env DISPLAY=" + window_->Display() + " xwininfo -id " + window_->Window());
  auto value = [&](const std::string& name) {
    std::size_t at = info.output.find(name + ":");
    return at == std::string::npos ? -1 : std::atoi(info.output.c_str() + at + name.size() + 1);
  };
  EXPECT_GE(value("Absolute upper-left X"), 0) << info.output;
  EXPECT_GE(value("Absolute upper-left Y"), 0) << info.output;
  EXPECT_LE(value("Absolute upper-left X") + value("Width"), 1024) << info.output;
  EXPECT_LE(value("Absolute upper-left Y") + value("Height"), 768) << info.output;
}

struct WaitCase {
  const char* name;
  const char* keys;   // xdotool key names that lead to the wait
  const char* shows;  // a line of the screen at that wait
};

// Every kind of wait the flow can be closed at. Closing with a printer page pending is
// PrinterTest.SendsThePendingPageWhenTheWindowIsClosed, which also checks the page comes out.
const WaitCase kWaitCases[] = {
    {"menu", "", "SELECT AN OPTION ?"},
    {"middle of a prompt", "1 Return 0 period", "ENTER PERCENTAGE OF CARBON? 0."},
    // Legs whose area is beyond a number: the error handler waits for a key.
    {"error message", "4 Return 1 E 2 0 Return 1 E 2 0 Return", "An illegal function call has been made."},
    {"credits", "1 3 Return", "PRESS ANY KEY TO CONTINUE"},
};

void PrintTo(const WaitCase& waitCase, std::ostream* out) { *out << waitCase.name; }

class WindowCloseTest : public WindowTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WindowCloseTest, ClosingTheWindowEndsTheProgramWithCodeZero) {
  HeadlessResult expected = RunHeadless(HeadlessKeys(GetParam().keys));
  std::vector<std::string> rows = TextGrid(expected.screen);
  const std::string shows = GetParam().shows;
  ASSERT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.starts_with(shows); }))
      << "no row starts with \"" << shows << "\": the keys lead elsewhere";
  window_->Type(GetParam().keys);
  real::PixelDifference difference = window_->WaitUntilShowing(expected.screen);
  ASSERT_TRUE(difference.sameSize && difference.differing == 0) << difference;

  real::CommandResult closed = window_->Close();
  ASSERT_EQ(closed.status, 0) << closed.output;
  EXPECT_EQ(window_->Program().WaitExit(), std::optional<int>(0)) << window_->Log();
  EXPECT_EQ(window_->Log(), "");
}

INSTANTIATE_TEST_SUITE_P(Waits, WindowCloseTest, ::testing::ValuesIn(kWaitCases),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return CaseName(info.param.name); });

TEST_F(WindowTest, TheCreditsKeyEndsTheProgramWithCodeZero) {
  HeadlessResult credits = RunHeadless(HeadlessKeys("1 3 Return"));
  ASSERT_FALSE(credits.ended) << "the credits screen ends the program without waiting for a key";
  window_->Type("1 3 Return");
  ASSERT_EQ(window_->WaitUntilShowing(credits.screen).differing, 0);

  // Modifier keys alone are no key: the credits screen still waits.
  window_->Type("Shift_L Control_L Alt_L Num_Lock");
  real::Pause(0.3);
  EXPECT_TRUE(window_->Program().Running());

  window_->Type("x");
  EXPECT_EQ(window_->Program().WaitExit(), std::optional<int>(0)) << window_->Log();
  EXPECT_NE(window_->Xdotool("search --name '^Untitled$'").status, 0) << "the window is still there";
}

TEST(WindowProgram, WithoutADisplaySaysSoOnOneLineAndExitsWithOne) {
  if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
  TempDir scratch;
  real::Process program({real::ProgramPath()}, {{"DISPLAY", std::nullopt}}, scratch / "program.log");
  EXPECT_EQ(program.WaitExit(), std::optional<int>(1));
  std::string log = real::ReadFile(scratch / "program.log");
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("display"), std::string::npos) << log;
}

}  // namespace
