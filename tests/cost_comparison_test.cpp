// The cost comparison's flow and the entry of its two welding procedures.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "cost/process_entry.h"
#include "cost_scenario.h"
#include "screen_scenario.h"

namespace {

using Entry = void (*)(CostRun&);

// Expected per-pound cost when a whole number is divided by zero, as when the deposition
// efficiency is 0.
constexpr Number kInfinity = std::numeric_limits<Number>::infinity();
// Expected result of 0/0, or of infinity plus such a value; it never compares equal with ==, so
// SameNumber treats it specially.
constexpr Number kUndefined = std::numeric_limits<Number>::quiet_NaN();

// Equal as stored, an undefined value matching only another.
::testing::AssertionResult SameNumber(Number actual, Number expected) {
  // Two undefined values count as equal, because == is false for NaN. An undefined value against
  // any other value falls through to the failure below.
  if (std::isnan(actual) && std::isnan(expected)) return ::testing::AssertionSuccess();
  // Exact comparison with no tolerance, because the cases pin the float rounding of each step.
  // Equal infinities of the same sign also pass here.
  if (actual == expected) return ::testing::AssertionSuccess();
  // Nine significant digits show the last-digit differences that the cases about rounding order
  // are checking.
  return ::testing::AssertionFailure() << std::setprecision(9) << actual << " instead of " << expected;
}

// One entry screen on its own, with `keys` typed; keeps the run's values.
struct EntryRun {
  // The entry screen fills the `one` or `two` member of this run. The tests read it after the key
  // script has run out.
  CostRun run;
  Scenario scenario;
};

// The labour rate is set before the entry runs because the labour cost per pound is divided out of
// it. RunProcedure feeds `keys` to the lambda, which calls SetArithmeticMode before the entry on
// every run. The lambda captures `result` by reference, so the entry writes into the run that is
// returned.
EntryRun RunEntry(Entry entry, Number labourCostPerHour, const std::string& keys) {
  EntryRun result;
  result.run.labourCostPerHour = labourCostPerHour;
  result.scenario = RunProcedure(keys, [&] {
    SetArithmeticMode();
    entry(result.run);
  });
  return result;
}

const Procedure& Entered(const EntryRun& entry, Entry which) {
  // Any entry other than ProcessOneEntry selects procedure two, so this helper is only meaningful
  // for the two entry functions.
  return which == ProcessOneEntry ? entry.run.one : entry.run.two;
}

TEST(CostComparisonFlow, AsksTheLabourCostBelowTheTitle) {
  // Menu choice 3, then 12 typed with no Enter, so the prompt row is still on screen with the
  // answer after it.
  Scenario scenario = RunProgram("3\r12");
  EXPECT_EQ(scenario.Row(1), Padded("                 WELDING COST COMPARISON PROGRAM"));
  EXPECT_EQ(scenario.Row(2), Padded(""));
  EXPECT_EQ(scenario.Row(3), Padded("ENTER THE LABOR COST PER HOUR? 12"));
  // The prompt with its question mark and blank is 31 characters wide, so zero-based index 31 is
  // column 32.
  EXPECT_EQ(scenario.Row(3).substr(31, 2), "12") << "the typed value starts in column 32";
}

TEST(ProcedureEntry, ShowsItsLinesAndPromptsInOrder) {
  // Every answer typed, the last one without its Enter, so the whole screen still stands.
  const std::string keys = "17\rSMAW\rE7018\r1/8\rXYZ\rCO2\r8\r.5\r3\r.75\r30\r.1";
  // Both entries receive the same keys. Their screens differ only in the title, the
  // deposition-rate prompt, the GMAW operating factor (.48 against .50) and the gas-flow prompt.
  const struct {
    const char* what;
    Entry entry;
    std::vector<std::string> rows;
  } cases[] = {
      {"procedure one",
       ProcessOneEntry,
       {"          P R O C E S S   N U M B E R  O N E",
        "",
        "WELDING PROCEDURE NUMBER? 17",
        "PROCESS TYPE? SMAW",
        "ELECTRODE CLASSIFICATION? E7018",
        "SIZE OF THE ELECTRODE? 1/8",
        "TRADE NAME OF THE ELECTRODE? XYZ",
        "TYPE OF SHIELDING GAS REQUIRED. (PRESS <ENTER> FOR NO GAS)? CO2",
        "DEPOSITION RATE  LBS/HOUR? 8",
        "OPERATING FACTOR ",
        "                  FCAW = .45",
        "                  SMAW = .30",
        "                  GMAW = .48",
        "                              ? .5",
        "COST PER POUND OF ELECTRODE? 3",
        "DEPOSITION EFFICIENCY OF THE ELECTRODE? .75",
        "GAS FLOW RATE IN CFH? 30",
        "GAS COST PER CUBIC FOOT? .1"}},
      {"procedure two",
       ProcessTwoEntry,
       {"              P R O C E S S   N U M B E R   T W O",
        "",
        "WELDING PROCEDURE NUMBER? 17",
        "PROCESS TYPE? SMAW",
        "ELECTRODE CLASSIFICATION? E7018",
        "SIZE OF THE ELECTRODE? 1/8",
        "TRADE NAME OF THE ELECTRODE? XYZ",
        "TYPE OF SHIELDING GAS REQUIRED. (PRESS <ENTER> FOR NO GAS)? CO2",
        "DEPOSITION RATE IN LBS/ PER HOUR? 8",
        "OPERATING FACTOR ",
        "                  FCAW = .45",
        "                  SMAW = .30",
        "                  GMAW = .50",
        "                              ? .5",
        "COST PER POUND OF ELECTRODE? 3",
        "DEPOSITION EFFICIENCY OF THE ELECTRODE? .75",
        "GAS FLOW RATE IN CUBIC FEET PER HOUR? 30",
        "GAS COST PER CUBIC FOOT? .1"}},
  };
  // The labour rate of 24 has no effect on the screen; only the answers are shown.
  for (const auto& c : cases) {
    EntryRun entry = RunEntry(c.entry, 24, keys);
    EXPECT_TRUE(ShowsOnlyRows(entry.scenario, c.rows)) << c.what;
  }
}

// Only an empty answer, typed or quoted, is stored as NONE. Blanks and "0" are kept exactly as
// typed.
TEST(ProcedureEntry, EmptyProcedureNumberBecomesNone) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"", "NONE"},
      {"\"\"", "NONE"},  // an empty quoted text is empty too
      {" ", " "},
      {"   ", "   "},
      {"0", "0"},
  };
  for (Entry which : {ProcessOneEntry, ProcessTwoEntry}) {
    for (const auto& c : cases) {
      // After the number come SMAW, then four empty answers (classification, size, trade name,
      // gas), then rate 8, factor .5, cost 3 and efficiency .75. The empty gas answer skips the
      // two gas questions.
      EntryRun entry = RunEntry(which, 24, std::string(c.typed) + "\rSMAW\r\r\r\r\r8\r.5\r3\r.75\r");
      EXPECT_TRUE(entry.scenario.ended) << '"' << c.typed << "\": the entry ends after its efficiency";
      EXPECT_EQ(Entered(entry, which).procedureNumber, c.stored) << '"' << c.typed << '"';
    }
  }
}

TEST(ProcedureEntry, AsksTheGasQuestionsOnlyWhenAGasIsNamed) {
  const struct {
    const char* gas;
    bool asked;
  } cases[] = {
      {"", false},
      {" ", true},  // blanks name a gas
      {"CO2", true},
  };
  for (const auto& c : cases) {
    // The gas answers are typed in every case; without a gas they are never read.
    EntryRun entry = RunEntry(ProcessOneEntry, 24, std::string("\r\r\r\r\r") + c.gas + "\r8\r.5\r3\r.75\r30\r.1\r");
    const Procedure& procedure = entry.run.one;
    EXPECT_EQ(procedure.shieldingGas, c.gas);
    // Without a gas, the flow rate and gas cost stay 0 even though 30 and .1 are left unread in
    // the script.
    EXPECT_EQ(procedure.gasFlowRate, c.asked ? 30 : 0) << '"' << c.gas << '"';
    EXPECT_EQ(procedure.gasCostPerCubicFoot, c.asked ? 0.1f : 0) << '"' << c.gas << '"';
    // Row 17 is the flow-rate prompt: it follows the title, a blank row, six text answers, the
    // rate, four operating-factor rows, the electrode cost and the efficiency.
    EXPECT_EQ(entry.scenario.Row(17), Padded(c.asked ? "GAS FLOW RATE IN CFH? 30" : "")) << '"' << c.gas << '"';
    EXPECT_EQ(entry.scenario.Row(18), Padded(c.asked ? "GAS COST PER CUBIC FOOT? .1" : "")) << '"' << c.gas << '"';
  }
}

// The costs are labour rate / (deposition rate × operating factor), electrode cost / efficiency,
// and flow × gas cost / deposition rate, all summed. For "with gas": 24/(8×.5)=6, 3/.75=4,
// 30×.1/8=0.375, total 10.375.
TEST(ProcedureEntry, WorksOutTheCostsPerPound) {
  const struct {
    const char* what;
    Entry entry;
    Number labourCostPerHour;
    ProcedureKeys keys;
    Number labour, fillerMetal, gas, total;
  } cases[] = {
      {"with gas", ProcessOneEntry, 24, {"", "", "", "", "", "AR", "8", ".5", "3", ".75", "30", ".1"},
       6, 4, 0.375f, 10.375f},
      {"without gas", ProcessTwoEntry, 24, {"", "", "", "", "", "", "4", ".3", "2.5", ".9", "", ""},
       20, 2.7777779f, 0, 22.777779f},
      // 10 / (3 x 0.349999994): rounding the product first would give 9.52381039.
      {"labour product kept unrounded", ProcessOneEntry, 10, {"", "", "", "", "", "", "3", ".35", "1", "1", "", ""},
       9.52380943f, 1, 0, 10.5238094f},
      // (0.05 x 25) / 3: rounding the product first would give 0.416666657.
      {"gas product kept unrounded", ProcessOneEntry, 10, {"", "", "", "", "", "AR", "3", ".3", "1.75", ".65", "25", ".05"},
       11.1111107f, 2.69230771f, 0.416666687f, 14.2200851f},
      // Rounding the first sum before the second addition would give 14.3867512.
      {"total rounded once", ProcessTwoEntry, 10, {"", "", "", "", "", "AR", "3", ".3", "1.75", ".65", "35", ".05"},
       11.1111107f, 2.69230771f, 0.583333313f, 14.3867521f},
      {"no gas and no deposition rate", ProcessOneEntry, 10, {"", "", "", "", "", "", "0", ".3", "1.75", ".65", "", ""},
       kInfinity, 2.69230771f, kUndefined, kUndefined},
      {"nothing at all", ProcessOneEntry, 0, {"", "", "", "", "", "", "", "", "", "", "", ""},
       kUndefined, kUndefined, kUndefined, kUndefined},
      {"no efficiency", ProcessTwoEntry, 10, {"", "", "", "", "", "", "2", ".5", "3", "0", "", ""},
       10, kInfinity, 0, kInfinity},
      {"negative entries", ProcessOneEntry, -10, {"", "", "", "", "", "AR", "2", ".5", "-3", "1", "10", ".1"},
       -10, -3, 0.5f, -12.5f},
  };
  // The edge cases follow the same formulas. A rate of 0 gives labour 10/0=inf, and gas 0×0/0 is
  // undefined, which makes the total undefined. An efficiency of 0 gives filler 3/0=inf. Negative
  // answers are accepted as typed.
  for (const auto& c : cases) {
    EntryRun entry = RunEntry(c.entry, c.labourCostPerHour, c.keys.Typed());
    const Procedure& procedure = Entered(entry, c.entry);
    // SameNumber checks each stored value exactly, including infinities and undefined values.
    EXPECT_TRUE(SameNumber(procedure.labourCostPerPound, c.labour)) << c.what << ": labour";
    EXPECT_TRUE(SameNumber(procedure.fillerMetalCostPerPound, c.fillerMetal)) << c.what << ": filler metal";
    EXPECT_TRUE(SameNumber(procedure.gasCostPerPound, c.gas)) << c.what << ": gas";
    EXPECT_TRUE(SameNumber(procedure.totalCostPerPound, c.total)) << c.what << ": total";
  }
}

// After a printed copy the screen is empty, so the continue question stands from row 1.
const std::string kToTheContinueQuestion = "3\r" + WorkedPass().Typed() + "Y\r";

TEST(CostComparisonFlow, ContinueQuestionFollowsABlankLineEachTime) {
  // "X" and "maybe" are both invalid answers. Each one brings the hint, a blank row and the
  // question again, and the last question waits unanswered.
  Scenario scenario = RunProgram(kToTheContinueQuestion + "X\rmaybe\r");
  const std::vector<std::string> rows = {
      "",
      "WOULD YOU LIKE TO CONTINUE ? X",
      "PLEASE ENTER (Y)es OR (N)o",
      "",
      "WOULD YOU LIKE TO CONTINUE ? maybe",
      "PLEASE ENTER (Y)es OR (N)o",
      "",
      "WOULD YOU LIKE TO CONTINUE ? ",
  };
  EXPECT_TRUE(ShowsOnlyRows(scenario, rows));
}

TEST(CostComparisonFlow, ContinueAnswerRunsAgainOrShowsTheMenu) {
  const struct {
    const char* answers;
    bool again;
  } cases[] = {
      {"y\r", true},
      {"yes\r", true},
      {"X\rX\ry\r", true},
      {"n\r", false},
      {"No\r", false},
      {"X\r Y\rYE\r", false},  // the third invalid answer
  };
  // Only y, yes, n and No are accepted, in either case. " Y" (with a leading blank) and "YE" are
  // invalid. Two invalid answers still allow a later y, but the third invalid answer returns to
  // the menu.
  for (const auto& c : cases) {
    Scenario scenario = RunProgram(kToTheContinueQuestion + c.answers);
    if (c.again) {
      EXPECT_EQ(scenario.Row(1), Padded("                 WELDING COST COMPARISON PROGRAM")) << c.answers;
      // A fresh run shows the title and an empty labour prompt, and nothing below it.
      EXPECT_EQ(scenario.Row(3), Padded("ENTER THE LABOR COST PER HOUR? ")) << c.answers;
      EXPECT_EQ(scenario.Row(4), Padded("")) << c.answers;
    } else {
      EXPECT_TRUE(ShowsFreshMenu(scenario)) << c.answers;
    }
  }
}

TEST(CostComparisonFlow, RunAgainStartsWithFreshValues) {
  // The second run types nothing but what keeps its costs finite.
  ComparisonKeys bare{"", {"", "", "", "", "", "", "1", "1", "", "1", "", ""}, {}};
  // Procedure two gets the same bare answers: deposition rate, operating factor and efficiency of
  // 1 keep every division finite.
  bare.two = bare.one;
  Scenario scenario = RunProgram(kToTheContinueQuestion + "y\r" + bare.Typed());
  // NONE in both columns shows that WPS-2 from the first run was not carried over.
  EXPECT_EQ(scenario.Row(3), Padded("WELDING PROCEDURE NUMBER NONE                       NONE"));
  // Rows 4 to 8 are blank from column 26 onward, so none of the first run's text answers are shown
  // again.
  for (int row = 4; row <= 8; ++row) EXPECT_EQ(scenario.Row(row).substr(25), Padded("").substr(25)) << "row " << row;
  EXPECT_EQ(scenario.Row(14), Padded("GAS FLOW RATE IN CFH      0 CFH                      0 CFH"));
  EXPECT_EQ(scenario.Row(15), Padded("GAS COST PER CUBIC FT    $0.00                      $0.00"));
  // An empty labour rate counts as 0, so 0/(1×1) gives $0.00 for both procedures.
  EXPECT_EQ(scenario.Row(17), Padded("LABOR COSTS              $0.00 PER LB WELD          $0.00 PER LB WELD"));
}

}  // namespace
