// The two carbon-equivalent screens: their rows, their formulas in extended precision, and
// how the result's template shows every kind of value.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screen_scenario.h"

namespace {

// The screen row, counted from 1, on which each option prints its result line.
constexpr int kResultRow = 11;      // option 1
constexpr int kAstmResultRow = 17;  // option 2

// Each result line exactly as its screen prints it, misspellings included. AstmLine keeps a
// trailing space after the per-cent sign.
std::string CarbonLine(const std::string& field) { return "THE CARBON EQUIVELANT IS  " + field + " %"; }
std::string AstmLine(const std::string& field) {
  return "THE CARBON EQUIVALENT FOR THIS MATERIAL IS " + field + " % ";
}

TEST(CarbonEquivalent, ShowsHeadingPromptsAndResultOnTheirRows) {
  // Option 1, then the six percentages in prompt order, each closed by a carriage return.
  Scenario run = RunProgram("1\r0.2\r1.2\r0.1\r0.05\r0.02\r0.15\r");
  const std::vector<std::string> rows{
      "",
      "**************** CARBON EQUIVELENT PROGRAM **************",
      "",
      "ENTER PERCENTAGE OF CARBON? 0.2",
      "ENTER PERCENTAGE OF MANGANESE? 1.2",
      "ENTER PERCENTAGE OF NICKEL? 0.1",
      "ENTER PERCENTAGE OF CHROMIUM? 0.05",
      "ENTER PERCENTAGE OF MOLYBDENUM? 0.02",
      "ENTER PERCENTAGE OF COPPER? 0.15",
      "",
      CarbonLine("0.416"),
      "",
      "WOULD YOU LIKE TO CONTINUE ? ",
      "",
  };
  // The expected rows run from row 1, and the blank rows between prompts, result and question are
  // checked too.
  EXPECT_TRUE(ShowsRows(run, 1, rows));
}

TEST(CarbonEquivalentAstmA20, ShowsHeadingPromptsAndResultOnTheirRows) {
  Scenario run = RunProgram("2\r0.2\r1.2\r0.3\r0.15\r0.1\r0.05\r0.02\r0.03\r0.001\r");
  const std::vector<std::string> rows{
      "",
      "",
      "This Program Calculates The Carbon Equivelent Using The Formulas Given in",
      "ASTM A-20.",
      "",
      "",
      "ENTER CARBON? 0.2",
      "ENTER MANGANESE? 1.2",
      "ENTER SILICON? 0.3",
      "ENTER COPPER? 0.15",
      "ENTER NICKEL? 0.1",
      "ENTER CHROMIUM? 0.05",
      "ENTER MOLYBDENUM? 0.02",
      "ENTER VANADIUM? 0.03",
      "ENTER BORON? 0.001",
      "",
      AstmLine(" 0.437"),
      "",
      "WOULD YOU LIKE TO CONTINUE ? ",
      "",
  };
  EXPECT_TRUE(ShowsRows(run, 1, rows));
}

// Chemistries whose results lie next to a rounding boundary at the third decimal: summed in
// extended precision and stored once they land on one side; summed in single or double
// precision, or with a division done in single precision, on the other.
TEST(CarbonEquivalent, SumsInExtendedPrecisionAndStoresOnce) {
  struct Case {
    int option;
    std::string entries;
    std::string line;
  };
  // In the option 2 cases, silicon and boron are left empty. The test below shows that their
  // values do not move the result.
  const std::vector<Case> cases{
      {1, "0.126\r0.651\r0.149\r0.194\r0.076\r0.102\r", CarbonLine("0.271")},
      {1, "0.103\r0.015\r0.487\r0.018\r0.067\r0.046\r", CarbonLine("0.140")},
      // Carbon, manganese, silicon, copper, nickel, chromium, molybdenum, vanadium, boron.
      {2, "0.280\r1.113\r\r0.286\r0.191\r0.216\r0.053\r0.042\r\r", AstmLine(" 0.560")},
      {2, "0.183\r0.079\r\r0.013\r0.418\r0.250\r0.087\r0.026\r\r", AstmLine(" 0.297")},
  };
  for (const Case& c : cases) {
    Scenario run = RunProgram(std::to_string(c.option) + "\r" + c.entries);
    int row = c.option == 1 ? kResultRow : kAstmResultRow;
    std::string typed = c.entries;
    // Carriage returns become spaces so that the failure message shows the typed entries on one
    // line.
    std::replace(typed.begin(), typed.end(), '\r', ' ');
    EXPECT_EQ(run.Row(row), Padded(c.line)) << "option " << c.option << " with " << typed << ": row " << row;
  }
}

TEST(CarbonEquivalentAstmA20, SiliconAndBoronDoNotChangeTheResult) {
  // Silicon 45 and boron -7 still give 0.437, the same result as the first ASTM test, whose other
  // entries match these.
  Scenario run = RunProgram("2\r0.2\r1.2\r45\r0.15\r0.1\r0.05\r0.02\r0.03\r-7\r");
  EXPECT_EQ(run.Row(kAstmResultRow), Padded(AstmLine(" 0.437"))) << "row " << kAstmResultRow;
}

// Carbon alone makes the carbon equivalent equal to the carbon typed.
struct Formatting {
  const char* name;
  const char* carbon;
  // A leading % in an expected field marks a value too wide for the template, as 10.000 is for
  // #.###.
  const char* field;      // option 1, "#.###"
  const char* astmField;  // option 2, "##.###"
};
// Lets the test output name each case instead of printing its bytes.
void PrintTo(const Formatting& value, std::ostream* out) { *out << value.name; }

class ResultTemplate : public ::testing::TestWithParam<Formatting> {};

TEST_P(ResultTemplate, FormatsTheCarbonEquivalent) {
  const Formatting& f = GetParam();
  // Carbon is typed, and the remaining prompts get Enter alone: five more for option 1 and eight
  // for option 2.
  Scenario run = RunProgram("1\r" + std::string(f.carbon) + Repeat(6, "\r"));
  EXPECT_EQ(run.Row(kResultRow), Padded(CarbonLine(f.field))) << "option 1, row " << kResultRow;
  Scenario astm = RunProgram("2\r" + std::string(f.carbon) + Repeat(9, "\r"));
  EXPECT_EQ(astm.Row(kAstmResultRow), Padded(AstmLine(f.astmField))) << "option 2, row " << kAstmResultRow;
}

// Zero leaves carbon empty as well. -0.25 shows as -.250 under #.### but as -0.250 under ##.###,
// and -1.5 overflows only #.###.
INSTANTIATE_TEST_SUITE_P(
    Values, ResultTemplate,
    ::testing::Values(Formatting{"Zero", "", "0.000", " 0.000"},
                      Formatting{"BelowOne", "0.41575", "0.416", " 0.416"},
                      Formatting{"RoundsDown", "9.9994", "9.999", " 9.999"},
                      Formatting{"RoundsIntoAnotherDigit", "9.9996", "%10.000", "10.000"},
                      Formatting{"TwelveAndAHalf", "12.5", "%12.500", "12.500"},
                      Formatting{"Hundred", "100", "%100.000", "%100.000"},
                      Formatting{"NegativeBelowOne", "-0.25", "-.250", "-0.250"},
                      Formatting{"NegativeOneAndAHalf", "-1.5", "%-1.500", "-1.500"},
                      Formatting{"NegativeTen", "-10", "%-10.000", "%-10.000"}),
    CaseName());

}  // namespace
