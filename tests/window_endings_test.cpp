// Every way the window program can end while a printed copy waits on the printer page: the
// page still reaches the print server, the process ends with the status of its ending, and
// nothing of it is left running.
#include <signal.h>

#include <cerrno>
#include <functional>

#include "cost_scenario.h"
#include "print_server.h"
#include "real_parts.h"
#include "screen_scenario.h"

namespace {

using real::ProgramWindow;
using real::TempDir;

struct Ending {
  const char* name;
  std::function<void(ProgramWindow&)> end;
  int status;           // as a shell sees it: 128 + the signal for a process ended by one
  const char* message;  // the one line on standard error, or nothing
};

void Signal(ProgramWindow& window, int signal) { kill(window.Program().Pid(), signal); }

const Ending kEndings[] = {
    {"ClosedByTheUser", [](ProgramWindow& w) { w.Close(); }, 0, ""},
    {"DestroyedFromOutside", [](ProgramWindow& w) { w.Xdotool("windowclose " + w.Window()); }, 0, ""},
    {"XConnectionKilled", [](ProgramWindow& w) { w.Xdotool("windowkill " + w.Window()); }, 1,
     "weldcalc: the connection to the display was lost\n"},
    {"XServerStopped", [](ProgramWindow& w) { w.StopServer(); }, 1,
     "weldcalc: the connection to the display was lost\n"},
    {"SIGTERM", [](ProgramWindow& w) { Signal(w, SIGTERM); }, 128 + SIGTERM, ""},
    {"SIGINT", [](ProgramWindow& w) { Signal(w, SIGINT); }, 128 + SIGINT, ""},
    {"SIGHUP", [](ProgramWindow& w) { Signal(w, SIGHUP); }, 128 + SIGHUP, ""},
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class WindowEndingTest : public ::testing::TestWithParam<Ending> {};

TEST_P(WindowEndingTest, SendsTheWaitingPageAndEndsWithItsStatus) {
  if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
  if (geteuid() != 0) GTEST_SKIP() << "the print queue's settings go to /etc/cups: run as root";
  const std::string keys = "3\r" + WorkedPass().Typed() + "y\r";
  HeadlessResult expected = RunHeadless(keys);
  ASSERT_EQ(expected.sheets.size(), 1u) << "the keys leave no page waiting";

  TempDir scratch;
  PrintServer server(scratch);
  ASSERT_TRUE(server.Ready());
  ProgramWindow window(scratch, server.ClientEnvironment());
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(keys);
  ASSERT_EQ(window.WaitUntilShowing(expected.screen).differing, 0);

  GetParam().end(window);
  EXPECT_EQ(window.Program().WaitExit(), std::optional<int>(GetParam().status)) << window.Log();
  EXPECT_EQ(window.Log(), GetParam().message);
  EXPECT_EQ(server.PrintedFiles().size(), 1u) << "the waiting page did not come out";
  // The program ran in a process group of its own: nothing of it is left.
  EXPECT_EQ(kill(-window.Program().Pid(), 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowEndingTest, ::testing::ValuesIn(kEndings), CaseName());

}  // namespace
