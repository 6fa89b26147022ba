// The fixture that drives the window program: it takes a window only once the server shows
// it and it has the focus, and when that does not happen it says why. Stand-ins play the
// program: one names its window a second before it maps it, as a program under load can.
#include <string>
#include <vector>

#include "real_parts.h"

namespace {

using real::ProgramWindow;
using real::TempDir;

const std::string kLateWindow = std::string(WELDCALC_SOURCE_DIR) + "/tests/real/late_window.py";

struct StandInCase {
  const char* name;
  std::vector<std::string> command;
  const char* problem;  // how Ready's reason begins, or nothing when the window is ready
};

void PrintTo(const StandInCase& value, std::ostream* out) { *out << value.name; }

const StandInCase kStandIns[] = {
    {"ShownASecondAfterItsName", {"/usr/bin/python3", kLateWindow, "1"}, ""},
    {"NeverShown", {"/usr/bin/python3", kLateWindow, "never"}, "no window captioned Untitled was shown within "},
    {"EndsWithoutAWindow", {"/bin/sh", "-c", "exit 3"}, "the program ended with status 3 before its window was shown"},
};

class ProgramWindowTest : public ::testing::TestWithParam<StandInCase> {};

TEST_P(ProgramWindowTest, TakesTheWindowOnceShownAndFocusedOrSaysWhyNot) {
  TempDir scratch;
  ProgramWindow window(scratch, {}, GetParam().command);
  const std::string problem = GetParam().problem;
  if (problem.empty()) {
    ASSERT_TRUE(window.Ready()) << window.Log();
    EXPECT_EQ(window.Xdotool("getwindowfocus").output, window.Window() + "\n") << "the keys would go elsewhere";
  } else {
    ::testing::AssertionResult ready = window.Ready();
    EXPECT_FALSE(ready);
    EXPECT_EQ(std::string(ready.message()).rfind(problem, 0), 0u) << ready.message();
  }
}

INSTANTIATE_TEST_SUITE_P(StandIns, ProgramWindowTest, ::testing::ValuesIn(kStandIns),
                         [](const ::testing::TestParamInfo<StandInCase>& info) { return info.param.name; });

}  // namespace
