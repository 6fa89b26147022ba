// The error handler: its messages, where they stand, the key that ends them, and the menu
// that follows, however many errors a run sees.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "screen_scenario.h"

namespace {

struct Message {
  int errorNumber;
  // Row 0 is left out, so the first entry is compared with screen row 1, where the handler prints
  // on a fresh screen.
  std::vector<std::string> rows;  // rows 1 onwards
};

// Gives gtest a short label for a parameter in failure output, in place of a byte dump.
void PrintTo(const Message& message, std::ostream* out) { *out << "error " << message.errorNumber; }

class ErrorMessage : public ::testing::TestWithParam<Message> {};

TEST_P(ErrorMessage, IsPrintedAndWaitsForAKey) {
  const Message& message = GetParam();
  // With no keys given, the handler blocks on its key read, so the run stops there and the screen
  // can be inspected before anything clears it.
  Scenario run = RunProcedure("", [&] { ErrorHandler(message.errorNumber); });
  EXPECT_TRUE(ShowsRows(run, 1, message.rows));
  // The row just below the last message row must be blank.
  EXPECT_EQ(run.Row(static_cast<int>(message.rows.size()) + 1), Padded("")) << "nothing after the message";
  EXPECT_FALSE(run.ended) << "waiting for the key";

  // A second, separate run with one key checks that the key alone lets the handler return.
  Scenario afterKey = RunProcedure("x", [&] { ErrorHandler(message.errorNumber); });
  EXPECT_TRUE(afterKey.ended) << "one key ends the handler";
}

// Test names come from the error number, for example "Error6". Errors 7 and 0 expect the same
// message, with two blank rows before the prompt.
INSTANTIATE_TEST_SUITE_P(
    ByNumber, ErrorMessage,
    ::testing::Values(
        Message{6, {"The Numbers You Have Entered Are To Large.", "PRESS ANY KEY TO CONTINUE"}},
        Message{5, {"An illegal function call has been made.", "PRESS ANY KEY TO CONTINUE"}},
        Message{11, {"The Numbers You Have Entered Caused Division By ZERO.", "PRESS ANY KEY TO CONTINUE"}},
        Message{7, {"THIS PROGRAM REQUIRES GRAPHICS CAPABILITY", "", "", "PRESS ANY KEY TO CONTINUE"}},
        Message{0, {"THIS PROGRAM REQUIRES GRAPHICS CAPABILITY", "", "", "PRESS ANY KEY TO CONTINUE"}}),
    [](const ::testing::TestParamInfo<Message>& info) { return "Error" + std::to_string(info.param.errorNumber); });

TEST(ErrorHandler, PrintsAtTheCursorOfTheScreenInUse) {
  Scenario sameRow = RunProcedure("", [] {
    // NoLineEnd leaves the cursor right after "12345", so the message goes on from column 6 of
    // that row.
    PrintText("12345", NoLineEnd);
    ErrorHandler(5);
  });
  EXPECT_EQ(sameRow.Row(1), Padded("12345An illegal function call has been made.")) << "row 1";
  EXPECT_EQ(sameRow.Row(2), Padded("PRESS ANY KEY TO CONTINUE")) << "row 2";

  Scenario graphics = RunProcedure("", [] {
    // On the two-colour graphics screen the handler keeps the mode and prints below the text
    // already there.
    SetScreenMode(ScreenMode::TwoColour);
    PrintText("SKETCH");
    ErrorHandler(11);
  });
  EXPECT_EQ(graphics.screen.Mode(), ScreenMode::TwoColour);
  EXPECT_EQ(graphics.Row(1), Padded("SKETCH")) << "row 1";
  EXPECT_EQ(graphics.Row(2), Padded("The Numbers You Have Entered Caused Division By ZERO.")) << "row 2";
  EXPECT_EQ(graphics.Row(3), Padded("PRESS ANY KEY TO CONTINUE")) << "row 3";
}

const std::string kOverflowingCarbon = "1\r3E38\r3E38\r\r\r\r\r";              // CE beyond range
// The same values after choice 2, followed by seven returns in place of five.
const std::string kOverflowingAstmCarbon = "2\r3E38\r3E38\r" + Repeat(7, "\r");

TEST(ErrorHandler, ANonFiniteCarbonEquivalentPrintsNothingOfItsLine) {
  struct Case {
    std::string keys;
    // The message takes this row; the row above and the two below are checked as well.
    int resultRow;  // where the result line would have stood
  };
  for (const Case& c : {Case{kOverflowingCarbon, 11}, Case{kOverflowingAstmCarbon, 17}}) {
    Scenario run = RunProgram(c.keys);
    EXPECT_EQ(run.Row(c.resultRow - 1), Padded("")) << "row " << c.resultRow - 1;
    EXPECT_EQ(run.Row(c.resultRow), Padded("An illegal function call has been made.")) << "row " << c.resultRow;
    EXPECT_EQ(run.Row(c.resultRow + 1), Padded("PRESS ANY KEY TO CONTINUE")) << "row " << c.resultRow + 1;
    // A blank row after the prompt shows that no continue question was asked.
    EXPECT_EQ(run.Row(c.resultRow + 2), Padded("")) << "row " << c.resultRow + 2 << ": no continue question";
    EXPECT_FALSE(run.ended);
  }
}

TEST(ErrorHandler, OnTheGraphicsScreenTheMessageJoinsTheSketch) {
  const std::string overflowingFillet = "4\r1E20\r1E20\r";
  Scenario run = RunProgram(overflowingFillet);
  EXPECT_EQ(run.screen.Mode(), ScreenMode::TwoColour);
  // The typed leg size stays on the graphics screen, and the message starts two rows below it.
  EXPECT_EQ(run.Row(2), Padded("ENTER 2nd LEG SIZE? 1E20")) << "row 2";
  EXPECT_EQ(run.Row(3), Padded("")) << "row 3";
  EXPECT_EQ(run.Row(4), Padded("An illegal function call has been made.")) << "row 4";
  EXPECT_EQ(run.Row(5), Padded("PRESS ANY KEY TO CONTINUE")) << "row 5";

  // One extra key ends the handler: the text mode comes back with a fresh menu.
  Scenario afterKey = RunProgram(overflowingFillet + " ");
  EXPECT_EQ(afterKey.screen.Mode(), ScreenMode::Text);
  EXPECT_TRUE(ShowsFreshMenu(afterKey));
}

TEST(ErrorHandler, AnyKeyBringsBackTheMenu) {
  // A letter, a return, and two two-byte keys led by a zero byte; the length 2 keeps the zero
  // byte, which a C string would drop.
  for (std::string key : {std::string("x"), std::string("\r"), std::string("\0H", 2), std::string("\0;", 2)}) {
    Scenario run = RunProgram(kOverflowingCarbon + key);
    // key.back() labels each case by its last byte.
    EXPECT_TRUE(ShowsFreshMenu(run)) << "key code " << static_cast<int>(key.back());
  }
}

TEST(ErrorHandler, TheAbandonedScreenStartsAfreshWhenChosenAgain) {
  // After the error and its key, choice 1 is made again and all its prompts get bare returns.
  Scenario run = RunProgram(kOverflowingCarbon + "x" + "1\r" + Repeat(6, "\r"));
  EXPECT_EQ(run.Row(4), Padded("ENTER PERCENTAGE OF CARBON? ")) << "row 4";
  // A zero result shows that no value from the abandoned run was carried over.
  EXPECT_EQ(run.Row(11), Padded("THE CARBON EQUIVELANT IS  0.000 %")) << "row 11";
}

// Runs `body` on a thread with a small stack, so a run whose stack grew with every error
// (a handler that entered the menu again from inside itself, keeping even one frame per
// error) would overflow it.
void RunOnSmallStack(std::size_t bytes, std::function<void()> body) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, bytes);
  pthread_t thread;
  // A lambda with no captures converts to the plain function pointer that pthread_create takes.
  auto start = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };
  // body lives on this frame and the thread gets its address; pthread_join below keeps it alive
  // until the thread ends.
  ASSERT_EQ(pthread_create(&thread, &attributes, start, &body), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

TEST(ErrorHandler, ThousandsOfErrorsInARowLeaveNothingBehind) {
  constexpr int kErrors = 3000;
  std::string keys;
  // Even i uses the second sequence and odd i the first; each error is dismissed with "x".
  for (int i = 0; i < kErrors; ++i) keys += (i % 2 ? kOverflowingCarbon : kOverflowingAstmCarbon) + "x";
  // Declared outside the thread so the lambda can write the result back for the checks below.
  Scenario run;
  // Only 64 KB of stack is given, and the last keys run choice 11 through to the end.
  RunOnSmallStack(64 * 1024, [&] { run = RunProgram(keys + "11\r30000\r150\r25\r10\r"); });
  EXPECT_EQ(run.Row(6), Padded("YOUR ACTUAL HEAT INPUT WOULD BE 22500 JOULES PER INCH.")) << "row 6";
  EXPECT_EQ(run.Row(10), Padded("WOULD YOU LIKE TO CONTINUE ? ")) << "row 10";
}

}  // namespace
