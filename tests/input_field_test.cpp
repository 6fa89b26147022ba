// A prompt on the screen: the prompt and "? ", the echo of the keys, and Enter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "headless_run.h"
#include "platform/operations.h"
#include "screen_scenario.h"

namespace {

// A runtime on the text screen, in virtual time, whose keys are given up front.
class InputFieldTest : public ::testing::Test {
 protected:
  Runtime::FlowEnd Run(std::string_view keys, const std::function<void()>& flow) {
    runtime_.Keys().PushBytes(keys);
    return runtime_.RunFlow(flow);
  }
  // Row `row` (from 1) as its 80 character codes.
  std::string Row(int row) { return runtime_.Screen().RowText(row); }
  int CursorRow() { return runtime_.Screen().CursorRow(); }
  int CursorColumn() { return runtime_.Screen().CursorColumn(); }

  HeadlessRuntime headless_;
  Runtime& runtime_ = headless_.Get();
};

TEST_F(InputFieldTest, PromptEchoAndEnterToTheNextRow) {
  Number amps = 0;
  EXPECT_EQ(Run("1x2\b5.5\r", [&] { InputField("ENTER AMPS", amps); }), Runtime::FlowEnd::Ended);
  EXPECT_EQ(amps, 15.5f);
  EXPECT_EQ(Row(1), Padded("ENTER AMPS? 15.5")) << "row 1: the refused x and the erased 2 leave no trace";
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(InputFieldTest, EveryTypeStoresItsValue) {
  Number number = 5;
  WholeNumber choice = 5;
  TextValue answer = "old";
  Run("&HFFFF\r\r\"yes, sir\"\r", [&] {
    InputField("SELECT AN OPTION ", choice);
    InputField("ENTER CARBON", number);
    InputField("WOULD YOU LIKE TO CONTINUE ", answer);
  });
  EXPECT_EQ(choice, -1);
  EXPECT_EQ(number, 0.0f) << "an empty entry gives 0";
  EXPECT_EQ(answer, "yes, sir");
  EXPECT_EQ(Row(1), Padded("SELECT AN OPTION ? &HFFFF"));
  EXPECT_EQ(Row(2), Padded("ENTER CARBON? "));
  EXPECT_EQ(Row(3), Padded("WOULD YOU LIKE TO CONTINUE ? \"yes, sir\""));
  EXPECT_EQ(CursorRow(), 4);
}

TEST_F(InputFieldTest, PromptAndQuestionMarkMoveToTheNextRowTogether) {
  // From column 70, "ENTER AMPS" alone would fit in the 11 columns left; with "? " it does not.
  Number amps = 0;
  Run("7\r", [&] {
    PrintText(std::string(69, '-'), NoLineEnd);
    InputField("ENTER AMPS", amps);
  });
  EXPECT_EQ(Row(1), Padded(std::string(69, '-')));
  EXPECT_EQ(Row(2), Padded("ENTER AMPS? 7"));
  EXPECT_EQ(CursorRow(), 3);
}

TEST_F(InputFieldTest, EchoWrapsAfterColumn80) {
  const std::string prompt(70, 'P');  // with "? " it ends in column 72
  TextValue text;
  Run("ABCDEFGHIJ\r", [&] { InputField(prompt, text); });
  EXPECT_EQ(Row(1), prompt + "? ABCDEFGH") << "row 1, columns 73 to 80";
  EXPECT_EQ(Row(2), Padded("IJ")) << "row 2, columns 1 and 2";
  EXPECT_EQ(CursorRow(), 3);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(InputFieldTest, EchoEndingInColumn80ThenEnterTakesOneRow) {
  const std::string prompt(70, 'P');
  TextValue text;
  Run("ABCDEFGH\r", [&] { InputField(prompt, text); });
  EXPECT_EQ(Row(1), prompt + "? ABCDEFGH");
  EXPECT_EQ(Row(2), Padded(""));
  EXPECT_EQ(CursorRow(), 2);
  EXPECT_EQ(CursorColumn(), 1);
}

TEST_F(InputFieldTest, BackspaceErasesBackAcrossTheWrap) {
  const std::string prompt(70, 'P');
  TextValue text;
  Run("ABCDEFGHI\b\b\r", [&] { InputField(prompt, text); });
  EXPECT_EQ(text, "ABCDEFG");
  EXPECT_EQ(Row(1), prompt + "? ABCDEFG ") << "row 1, column 80 blank again";
  EXPECT_EQ(Row(2), Padded("")) << "row 2, column 1 blank again";
}

TEST_F(InputFieldTest, EchoScrollsTheRowsInUse) {
  const std::string prompt(70, 'P');
  TextValue text;
  Run("ABCDEFGHIJ\r", [&] {
    PrintText("TOP");
    LocateCursor(24, 1);
    InputField(prompt, text);
  });
  EXPECT_EQ(Row(1), Padded("")) << "row 1: TOP scrolled off";
  EXPECT_EQ(Row(22), prompt + "? ABCDEFGH") << "row 22: the prompt after two scrolls";
  EXPECT_EQ(Row(23), Padded("IJ"));
  EXPECT_EQ(Row(25), Padded("")) << "row 25 is outside the rows in use";
  EXPECT_EQ(CursorRow(), 24);
}

TEST_F(InputFieldTest, BellPausesAQuarterSecondAndStoresNothing) {
  WholeNumber count = 0;
  Run("\a4\a\r", [&] { InputField("HOW MANY", count); });
  EXPECT_EQ(count, 4);
  EXPECT_DOUBLE_EQ(headless_.Now(), 0.5);
  EXPECT_EQ(Row(1), Padded("HOW MANY? 4"));
}

TEST_F(InputFieldTest, RunningOutOfKeysStopsTheFlowWithoutAValue) {
  Number value = 3;
  EXPECT_EQ(Run("12", [&] { InputField("ENTER VOLTS", value); }), Runtime::FlowEnd::KeysExhausted);
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(Row(1), Padded("ENTER VOLTS? 12"));
}

}  // namespace
