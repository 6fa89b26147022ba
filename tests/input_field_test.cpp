// A prompt on the screen: the prompt and "? ", the echo of the keys, and Enter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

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

// Backspace takes the last character back as if it had never been typed: a prompt's keys,
// Backspace and Enter leave the same screen (text, pixels, cursor) as the entry typed
// without that character and Enter. Where the character's wrap scrolled the rows in use,
// the scroll stays, and the Enter that follows lands where it would have scrolled to.
using KeysRun = std::function<Scenario(const std::string& keys)>;

struct BackspaceCase {
  std::string name;
  KeysRun run;        // runs the keys typed at the prompt, from start-up
  std::string typed;  // keys typed at the prompt before Backspace
  std::string kept;   // the same entry without its last character
  int row, column;    // the cursor after `typed` (column 81: the row is full, the wrap pending)
};

void PrintTo(const BackspaceCase& c, std::ostream* os) { *os << c.name; }

// The whole program, with `lead` typed to reach the prompt.
KeysRun Program(std::string lead) {
  return [lead = std::move(lead)](const std::string& keys) { return RunProgram(lead + keys); };
}

// A Number of 255 characters ("1E" and zeros, worth 1), which fills four rows after a prompt.
const std::string kLongOne = "1E" + Repeat(253, "0");

// Option 11's first prompt, on row 1 of the text screen; its echo starts in column 44.
const KeysRun kJoulesPrompt = Program("11\r");
// Option 11's question, on row 10 of the text screen; its echo starts in column 30.
const KeysRun kHeatInputQuestion = Program("11\r30000\r150\r25\r10\r");
// Option 3's gas prompt, on row 23 of the text screen once long answers have scrolled it;
// its echo starts in column 61, and its 101st character scrolls again.
const KeysRun kGasPrompt = Program("3\r\r" + Repeat(5, Repeat(255, "x") + "\r"));
// Option 4's first prompt on the two-colour screen; its echo starts in column 21.
const KeysRun kFilletPrompt = Program("4\r");
// Option 4's question, on row 14, its echo running over the sketch's upright plate.
const KeysRun kFilletQuestion = Program("4\r" + Repeat(2, kLongOne + "\r"));
// Option 5's question, on row 24 of the two-colour screen, the last row in use, once long
// answers have scrolled the sketch up.
const KeysRun kSingleVeeQuestion = Program("5\r" + Repeat(4, kLongOne + "\r"));

// The sixteen-colour screen's question as option 12 asks it, on row 29 of rows 25 to 30 in
// use, with a line drawn through those rows; a line printed after it shows where Enter left
// the cursor. (Option 12 itself leaves that screen on Enter.)
void SixteenColourQuestion() {
  SetScreenMode(ScreenMode::SixteenColour);
  DrawLine(0, 479, 639, 384, 14);
  SetTextView(25, 30);
  for (int row = 25; row < 29; ++row) PrintText("");
  TextValue answer;
  InputField("Would you like to do another", answer);
  PrintText("NEXT");
}
const KeysRun kSixteenColourQuestion = [](const std::string& keys) {
  return RunProcedure(keys, SixteenColourQuestion);
};

// The case of the first `count` characters of `entry` typed at the prompt.
BackspaceCase Typed(std::string name, KeysRun run, std::string_view entry, std::size_t count, int row, int column) {
  return {std::move(name), std::move(run), std::string(entry.substr(0, count)),
          std::string(entry.substr(0, count - 1)), row, column};
}

std::vector<BackspaceCase> BackspaceCases() {
  const std::string letters = Repeat(255, "a");
  const std::string nines = Repeat(38, "9");
  const std::string nines37 = nines.substr(0, 37);
  const std::string a48 = letters.substr(0, 48);
  return {
      Typed("NumberFillsRow1", kJoulesPrompt, nines, 37, 1, 81),
      Typed("NumberWrapsToRow2", kJoulesPrompt, nines, 38, 2, 2),
      {"RefusedKeyAtTheWrap", kJoulesPrompt, nines37 + "x", nines.substr(0, 36), 1, 81},
      {"RefusedKeyAfterTheWrap", kJoulesPrompt, nines + "9", nines37, 2, 2},
      Typed("TextFillsRow10", kHeatInputQuestion, letters, 51, 10, 81),
      Typed("TextWrapsToRow11", kHeatInputQuestion, letters, 52, 11, 2),
      Typed("TextSecondOnRow11", kHeatInputQuestion, letters, 53, 11, 3),
      Typed("TextFillsRow11", kHeatInputQuestion, letters, 131, 11, 81),
      Typed("TextWrapsToRow12", kHeatInputQuestion, letters, 132, 12, 2),
      {"TabBlanksWrap", kHeatInputQuestion, a48 + "\t", a48 + "       ", 11, 6},
      {"TabBlankThatWrapped", kHeatInputQuestion, a48 + "\t\b\b\b\b", a48 + "   ", 11, 2},
      Typed("TextWrapsToLastRowInUse", kGasPrompt, letters, 21, 24, 2),
      Typed("TextFillsLastRowInUse", kGasPrompt, letters, 100, 24, 81),
      Typed("TextWrapScrolls", kGasPrompt, letters, 101, 24, 2),
      Typed("TextAfterTheScroll", kGasPrompt, letters, 102, 24, 3),
      {"TextErasedBackOverTheScroll", kGasPrompt, letters.substr(0, 101) + "\b\b", letters.substr(0, 98), 23, 80},
      Typed("TwoColourNumberFillsRow1", kFilletPrompt, kLongOne, 60, 1, 81),
      Typed("TwoColourNumberWrapsToRow2", kFilletPrompt, kLongOne, 61, 2, 2),
      Typed("TwoColourOverTheSketch", kFilletQuestion, letters, 15, 14, 45),
      Typed("TwoColourFillsLastRowInUse", kSingleVeeQuestion, letters, 51, 24, 81),
      Typed("TwoColourWrapScrolls", kSingleVeeQuestion, letters, 52, 24, 2),
      Typed("TwoColourAfterTheScroll", kSingleVeeQuestion, letters, 53, 24, 3),
      {"TwoColourErasedBackOverTheScroll", kSingleVeeQuestion, letters.substr(0, 52) + "\b\b",
       letters.substr(0, 49), 23, 80},
      Typed("SixteenColourFillsRow29", kSixteenColourQuestion, letters, 50, 29, 81),
      Typed("SixteenColourWrapsToRow30", kSixteenColourQuestion, letters, 51, 30, 2),
      Typed("SixteenColourFillsRow30", kSixteenColourQuestion, letters, 130, 30, 81),
      Typed("SixteenColourWrapScrolls", kSixteenColourQuestion, letters, 131, 30, 2),
      {"SixteenColourErasedBackOverTheScroll", kSixteenColourQuestion, letters.substr(0, 131) + "\b\b",
       letters.substr(0, 128), 29, 80},
  };
}

// Whether two runs left the same screen: mode, text grid, pixels and cursor. Each row that
// differs is named, and how many pixels differ.
::testing::AssertionResult SameScreen(const Scenario& actual, const Scenario& expected) {
  const ScreenModel& a = actual.screen;
  const ScreenModel& e = expected.screen;
  if (a.Mode() != e.Mode()) return ::testing::AssertionFailure() << "another screen mode";
  std::ostringstream differences;
  for (std::size_t i = 0; i < actual.rows.size(); ++i) {
    if (actual.rows[i] != expected.rows[i]) {
      differences << "\n  row " << i + 1 << "\n    reads    \"" << actual.rows[i] << "\"\n    expected \""
                  << expected.rows[i] << '"';
    }
  }
  const auto pixelsDiffering = std::inner_product(a.Pixels().begin(), a.Pixels().end(), e.Pixels().begin(), 0L,
                                                  std::plus<>(), std::not_equal_to<>());
  if (pixelsDiffering > 0) differences << "\n  " << pixelsDiffering << " pixels differ";
  if (a.CursorRow() != e.CursorRow() || a.CursorColumn() != e.CursorColumn()) {
    differences << "\n  cursor at row " << a.CursorRow() << ", column " << a.CursorColumn() << "; expected row "
                << e.CursorRow() << ", column " << e.CursorColumn();
  }
  if (differences.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences.str();
}

class BackspaceProperty : public ::testing::TestWithParam<BackspaceCase> {};

TEST_P(BackspaceProperty, LeavesTheScreenAsIfTheCharacterWasNeverTyped) {
  const BackspaceCase& c = GetParam();
  const Scenario typed = c.run(c.typed);
  ASSERT_EQ(typed.screen.CursorRow(), c.row) << "the keys reach another place than the case means";
  ASSERT_EQ(typed.screen.CursorColumn(), c.column);
  EXPECT_TRUE(SameScreen(c.run(c.typed + "\b\r"), c.run(c.kept + "\r")));
}

INSTANTIATE_TEST_SUITE_P(AroundTheWrap, BackspaceProperty, ::testing::ValuesIn(BackspaceCases()), CaseName());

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
