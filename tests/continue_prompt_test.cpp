// The continue question: which answers repeat a screen, which lead to the menu, how invalid
// answers are met, and that a repeated screen starts with fresh values.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/continue_prompt.h"
#include "screen_scenario.h"

namespace {

// The question keeps its trailing space, and the typed answer is echoed right after it on the same
// row.
constexpr const char* kQuestion = "WOULD YOU LIKE TO CONTINUE ? ";
constexpr const char* kPlease = "PLEASE ENTER (Y)es OR (N)o";

// The question asked on a cleared text screen; `again` stays empty while it still asks.
struct Asked {
  Scenario run;
  // Set only once ContinuePrompt returns. It stays empty if the keys run out while the prompt is
  // still asking.
  std::optional<bool> again;
};

// Runs ContinuePrompt alone on a cleared text screen with the given keys. The result travels back
// through the lambda's capture.
Asked Ask(std::string_view keys, bool blankLineFirst) {
  std::optional<bool> again;
  Scenario run = RunProcedure(keys, [&] { again = ContinuePrompt(blankLineFirst); });
  return {std::move(run), again};
}

// Again is ContinuePrompt returning true, and Menu is false. AskedAgain means no result yet, with
// the plea and the question shown again.
enum class Outcome { Again, Menu, AskedAgain };

struct Answer {
  const char* name;
  const char* typed;
  Outcome outcome;
};
void PrintTo(const Answer& value, std::ostream* out) { *out << value.name; }

class ContinueAnswer : public ::testing::TestWithParam<Answer> {};

TEST_P(ContinueAnswer, IsJudgedAfterCapitalsWithoutTrimming) {
  const Answer& answer = GetParam();
  // Only one answer is typed, so an invalid one leaves the prompt asking a second time with no
  // keys left.
  Asked asked = Ask(std::string(answer.typed) + "\r", false);
  EXPECT_EQ(asked.run.Row(1), Padded(kQuestion + std::string(answer.typed))) << "row 1";
  switch (answer.outcome) {
    case Outcome::Again:
      EXPECT_EQ(asked.again, std::optional<bool>(true));
      EXPECT_EQ(asked.run.Row(2), Padded("")) << "row 2";
      break;
    case Outcome::Menu:
      EXPECT_EQ(asked.again, std::optional<bool>(false));
      EXPECT_EQ(asked.run.Row(2), Padded("")) << "row 2";
      break;
    case Outcome::AskedAgain:
      EXPECT_EQ(asked.again, std::nullopt);
      EXPECT_EQ(asked.run.Row(2), Padded(kPlease)) << "row 2";
      EXPECT_EQ(asked.run.Row(3), Padded(kQuestion)) << "row 3: asked again, no blank line before";
      break;
  }
}

// Letter case is ignored and a quoted answer counts without its quotes. Spaces around the letters,
// partial words, and an empty answer, quoted or not, are refused.
INSTANTIATE_TEST_SUITE_P(
    Answers, ContinueAnswer,
    ::testing::Values(Answer{"y", "y", Outcome::Again}, Answer{"Y", "Y", Outcome::Again},
                      Answer{"yes", "yes", Outcome::Again}, Answer{"YES", "YES", Outcome::Again},
                      Answer{"Yes", "Yes", Outcome::Again}, Answer{"yEs", "yEs", Outcome::Again},
                      Answer{"QuotedYes", "\"yes\"", Outcome::Again},
                      Answer{"n", "n", Outcome::Menu}, Answer{"N", "N", Outcome::Menu},
                      Answer{"no", "no", Outcome::Menu}, Answer{"No", "No", Outcome::Menu},
                      Answer{"NO", "NO", Outcome::Menu}, Answer{"YE", "YE", Outcome::AskedAgain},
                      Answer{"NOPE", "NOPE", Outcome::AskedAgain},
                      Answer{"YThenBlank", "Y ", Outcome::AskedAgain},
                      Answer{"BlankThenN", " N", Outcome::AskedAgain},
                      Answer{"Empty", "", Outcome::AskedAgain},
                      Answer{"TwoQuotes", "\"\"", Outcome::AskedAgain}),
    CaseName());

// Two invalid answers leave the prompt waiting for a third. The third returns false, as N would.
TEST(ContinuePrompt, TheThirdInvalidAnswerLeadsToTheMenu) {
  Asked twice = Ask("X\rX\r", false);
  EXPECT_EQ(twice.again, std::nullopt) << "two invalid answers: still asking";

  Asked thrice = Ask("X\rX\rX\r", false);
  EXPECT_EQ(thrice.again, std::optional<bool>(false));
  // Each invalid answer is echoed on its own row with the plea below it. After the plea that
  // follows the third answer, the next row is blank.
  EXPECT_TRUE(ShowsRows(thrice.run, 1,
                        {kQuestion + std::string("X"), kPlease, kQuestion + std::string("X"), kPlease,
                         kQuestion + std::string("X"), kPlease, ""}));
}

// With the flag set, an empty row precedes the question both the first time and after the plea.
TEST(ContinuePrompt, WithItsFlagABlankLineComesBeforeEveryAsking) {
  Asked asked = Ask("X\rYES\r", true);
  EXPECT_EQ(asked.again, std::optional<bool>(true));
  EXPECT_TRUE(
      ShowsRows(asked.run, 1, {"", kQuestion + std::string("X"), kPlease, "", kQuestion + std::string("YES"), ""}));
}

// Enter pressed alone at each of the six carbon-equivalent prompts.
const std::string kCarbonPromptsEmpty = Repeat(6, "\r");

TEST(ContinuePrompt, ARepeatedScreenCountsInvalidAnswersAfresh) {
  // Four invalid answers in all, split two and two around a Y. A count carried over from the first
  // run would reach the menu during the second.
  const std::string repeated = "1\r" + kCarbonPromptsEmpty + "X\rX\rY\r" + kCarbonPromptsEmpty + "X\rX\r";
  Scenario stillAsking = RunProgram(repeated);
  EXPECT_EQ(stillAsking.Row(4), Padded("ENTER PERCENTAGE OF CARBON? ")) << "row 4: the screen ran again";
  // The second run prints on the same rows as the first, so its question starts at row 13 and is
  // still waiting after two invalid answers.
  EXPECT_TRUE(ShowsRows(stillAsking, 13,
                        {kQuestion + std::string("X"), kPlease, kQuestion + std::string("X"), kPlease, kQuestion}));

  EXPECT_TRUE(ShowsFreshMenu(RunProgram(repeated + "X\r"))) << "the third invalid answer of this run";
}

// Each screen run once with values, answered Y, then run with every prompt left empty:
// the second run must show what empty entries give, not the first run's values.
TEST(ContinuePrompt, YesRunsTheScreenAgainWithFreshValues) {
  struct Case {
    const char* screen;
    std::string firstRun;
    std::string emptyRun;
    int row;
    const char* expected;
  };
  // Each first run enters non-zero values, so a zero on the second run shows that the values were
  // reset rather than kept.
  const std::vector<Case> cases{
      {"carbon equivalent", "1\r5\r1\r1\r1\r1\r1\r", kCarbonPromptsEmpty, 11,
       "THE CARBON EQUIVELANT IS  0.000 %"},
      {"ASTM A-20", "2\r" + Repeat(9, "1\r"), Repeat(9, "\r"), 17,
       "THE CARBON EQUIVALENT FOR THIS MATERIAL IS  0.000 % "},
      {"heat input", "11\r30000\r150\r25\r10\r", Repeat(4, "\r"), 6,
       "YOUR ACTUAL HEAT INPUT WOULD BE 0 JOULES PER INCH."},
  };
  for (const Case& c : cases) {
    // Y after the first result repeats the screen, whose prompts then get only Enter.
    Scenario run = RunProgram(c.firstRun + "Y\r" + c.emptyRun);
    EXPECT_EQ(run.Row(c.row), Padded(c.expected)) << c.screen << ": row " << c.row;
  }
}

}  // namespace
