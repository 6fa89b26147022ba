// The main menu: how it is drawn, which choices it rejects and how, how it scrolls, and
// that every way back to it draws it afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// Six bare Enter keys; the ways below type them after option 1 so that each of its prompts is
// answered empty before its closing question.
const std::string kEveryCarbonPromptEmpty = Repeat(6, "\r");

// Colour numbers of every pixel of text rows `first` to `last` (rows of 16 pixels).
std::vector<int> ColoursOfRows(const ScreenModel& screen, int first, int last) {
  // Each distinct colour is kept once, then the list is sorted so it can be compared with a sorted
  // list; text row r covers pixel rows (r - 1) * 16 to r * 16 - 1, so rows 25 to 25 read y = 384
  // to 399.
  std::vector<int> colours;
  for (int y = (first - 1) * 16; y < last * 16; ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      int colour = screen.PixelAt(x, y);
      if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    }
  }
  std::sort(colours.begin(), colours.end());
  return colours;
}

TEST(MainMenu, IsTheFirstThingShownInLightGreyOnBlue) {
  // No keys at all: the program waits at the menu's prompt, so the screen shows the menu as first
  // drawn and nothing has ended the run.
  Scenario run = RunProgram("");
  EXPECT_TRUE(ShowsFreshMenu(run));
  EXPECT_FALSE(run.ended);
  EXPECT_EQ(run.screen.Mode(), ScreenMode::Text);
  EXPECT_EQ(ColoursOfRows(run.screen, 1, 24), (std::vector<int>{1, 7})) << "rows 1 to 24: grey text on blue";
  EXPECT_EQ(ColoursOfRows(run.screen, 25, 25), (std::vector<int>{1})) << "row 25: blank and blue";
}

struct Rejection {
  const char* name;
  const char* keys;
  const char* promptRow;   // row 17: the prompt with what was typed
  const char* messageRow;  // row 18
};
// Makes a failing parameter show as its name rather than as the struct's bytes.
void PrintTo(const Rejection& value, std::ostream* out) { *out << value.name; }

class MenuRejection : public ::testing::TestWithParam<Rejection> {};

// The rejection's message lands on row 18 and the prompt again on row 19; row 1 still holding the
// menu's first row shows that nothing was redrawn or scrolled away.
TEST_P(MenuRejection, PrintsTheChoiceAsNumberTextAndAsksAgainBelow) {
  const Rejection& rejection = GetParam();
  Scenario run = RunProgram(rejection.keys);
  EXPECT_EQ(run.Row(17), Padded(rejection.promptRow)) << "row 17";
  EXPECT_EQ(run.Row(18), Padded(rejection.messageRow)) << "row 18";
  EXPECT_EQ(run.Row(19), Padded("SELECT AN OPTION ? ")) << "row 19: asked again";
  EXPECT_EQ(run.Row(1), Padded(MenuRows()[0])) << "row 1: the menu is not drawn again";
}

// Every message gives the number the choice was read as, with a blank before it when it is not
// negative and a minus in that place when it is; nothing, a minus alone or &H alone reads as 0,
// and &HFFFF and &o177777 read as -1.
INSTANTIATE_TEST_SUITE_P(
    Choices, MenuRejection,
    ::testing::Values(
        Rejection{"Empty", "\r", "SELECT AN OPTION ? ", " 0 IS NOT A VALID SELECTION"},
        Rejection{"MinusAlone", "-\r", "SELECT AN OPTION ? -", " 0 IS NOT A VALID SELECTION"},
        Rejection{"Zero", "0\r", "SELECT AN OPTION ? 0", " 0 IS NOT A VALID SELECTION"},
        Rejection{"Fourteen", "14\r", "SELECT AN OPTION ? 14", " 14 IS NOT A VALID SELECTION"},
        Rejection{"MinusThree", "-3\r", "SELECT AN OPTION ? -3", "-3 IS NOT A VALID SELECTION"},
        // The sixth digit would pass 32767 and cannot be typed.
        Rejection{"PastTheLargest", "327679\r", "SELECT AN OPTION ? 32767", " 32767 IS NOT A VALID SELECTION"},
        Rejection{"Smallest", "-32768\r", "SELECT AN OPTION ? -32768", "-32768 IS NOT A VALID SELECTION"},
        Rejection{"HexadecimalMinusOne", "&HFFFF\r", "SELECT AN OPTION ? &HFFFF", "-1 IS NOT A VALID SELECTION"},
        Rejection{"OctalMinusOne", "&o177777\r", "SELECT AN OPTION ? &o177777", "-1 IS NOT A VALID SELECTION"},
        Rejection{"AmpersandAndLetterAlone", "&H\r", "SELECT AN OPTION ? &H", " 0 IS NOT A VALID SELECTION"}),
    CaseName());

TEST(MainMenu, ThirteenInAnyFormShowsTheCreditsAtOnce) {
  // Decimal 13, hexadecimal D, octal 15, and 13 typed after a rejection all reach the credits,
  // whose frame fills row 1 with 80 asterisks.
  for (const char* keys : {"13\r", "&HD\r", "&o15\r", "14\r13\r"}) {
    Scenario run = RunProgram(keys);
    EXPECT_EQ(run.Row(1), std::string(80, '*')) << keys << ": row 1, the credits frame";
    EXPECT_EQ(run.Row(22), Padded("PRESS ANY KEY TO CONTINUE")) << keys << ": row 22";
    EXPECT_FALSE(run.ended) << keys << ": waiting for the credits key";
  }
}

// The lines the menu has printed, in order, as if the screen were endless: the menu, then
// `rejections` prompts answered 14 with their messages, then the prompt waiting.
std::vector<std::string> Transcript(int rejections) {
  std::vector<std::string> lines = MenuRows();
  // The menu's last row is its waiting prompt, dropped so each rejection can add the prompt as
  // answered; Transcript(1) ends with the prompt and 14, the 14 message, then the bare prompt.
  lines.pop_back();
  for (int i = 0; i < rejections; ++i) {
    lines.push_back("SELECT AN OPTION ? 14");
    lines.push_back(" 14 IS NOT A VALID SELECTION");
  }
  lines.push_back("SELECT AN OPTION ? ");
  return lines;
}

TEST(MainMenu, RejectionsScrollRowsOneTo24AndLeaveRow25Empty) {
  for (int rejections : {3, 4, 5, 9}) {
    Scenario run = RunProgram(Repeat(rejections, "14\r"));
    std::vector<std::string> lines = Transcript(rejections);
    // Rows 1 to 24 show the last 24 lines; row 25 stays blank.
    if (lines.size() > 24) lines.erase(lines.begin(), lines.end() - 24);
    EXPECT_TRUE(ShowsOnlyRows(run, lines)) << rejections << " rejections";
    // Row 25 holding only the background colour shows that scrolling never writes into it.
    EXPECT_EQ(ColoursOfRows(run.screen, 25, 25), (std::vector<int>{1}))
        << rejections << " rejections: row 25 stays blue";
  }
}

TEST(MainMenu, EveryWayBackDrawsItAfresh) {
  struct Way {
    const char* what;
    std::string keys;
  };
  // Each way ends back at the menu: N, no or NO to the closing question, three answers other than
  // yes or no, a screen after a rejection, a screen repeated with Y, and a graphics screen left
  // with N.
  const std::vector<Way> ways{
      {"option 1 answered N", "1\r" + kEveryCarbonPromptEmpty + "N\r"},
      {"option 2 answered no", "2\r" + Repeat(9, "\r") + "no\r"},
      {"option 11 answered NO", "11\r" + Repeat(4, "\r") + "NO\r"},
      {"three invalid answers", "1\r" + kEveryCarbonPromptEmpty + "X\rX\rX\r"},
      {"a rejection, then a screen", "14\r1\r" + kEveryCarbonPromptEmpty + "N\r"},
      {"a screen run twice", "1\r" + kEveryCarbonPromptEmpty + "Y\r" + kEveryCarbonPromptEmpty + "N\r"},
      {"the fillet weld on the graphics screen", "4\r1\r1\rN\r"},
  };
  for (const Way& way : ways) {
    Scenario run = RunProgram(way.keys);
    EXPECT_TRUE(ShowsFreshMenu(run)) << way.what;
    // Rows 1 to 25 holding only blue and grey shows that nothing of the earlier screen, such as
    // graphics colours, is left.
    EXPECT_EQ(ColoursOfRows(run.screen, 1, 25), (std::vector<int>{1, 7})) << way.what;
  }
}

}  // namespace
