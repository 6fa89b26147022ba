// The cost report on the screen: both procedures side by side, 22 lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cost_scenario.h"
#include "screen_scenario.h"

namespace {

Scenario RunComparison(const ComparisonKeys& keys) { return RunProgram("3\r" + keys.Typed()); }

TEST(CostReport, ShowsTheWorkedPassFromRowOne) {
  Scenario scenario = RunComparison(WorkedPass());
  EXPECT_TRUE(ShowsRows(scenario, 1, WorkedPassReport()));
  EXPECT_EQ(scenario.Row(23), Padded("Would you like a printed copy ? "));
  EXPECT_EQ(scenario.Row(24), Padded(""));
}

TEST(CostReport, StartsOnAClearedScreenAfterEntriesThatScrolled) {
  // Four answers of 200 characters wrap over three rows each and scroll the entry screen.
  ComparisonKeys keys = WorkedPass();
  const std::string longText(200, 'W');
  keys.one.process = keys.one.classification = keys.one.size = keys.one.tradeName = longText;
  Scenario scenario = RunComparison(keys);
  EXPECT_EQ(scenario.Row(1), Padded(WorkedPassReport()[0]));
  EXPECT_EQ(scenario.Row(4), Padded("PROCESS                  WWWWWWWWWWWWWWWW           GMAW")) << "cut to its field";
  EXPECT_EQ(scenario.Row(23), Padded("Would you like a printed copy ? "));
}

// One answer of the worked pass changed, and the field of the report that shows it. (An
// answer of one character is given as a char: GCC 12's -Wrestrict misfires on assigning a
// one-character string literal in an optimised build.)
struct FieldCase {
  const char* what;
  std::function<void(ComparisonKeys&)> change;
  int row;
  int column;
  const char* field;
};

TEST(CostReport, ShowsEnteredValuesInTheirFields) {
  const FieldCase cases[] = {
      // The fraction times 100 is rounded to a Number before the field rounds it: 44.5, not 44.49999.
      {"operating factor 0.445", [](ComparisonKeys& k) { k.one.operatingFactor = ".445"; }, 11, 25, " 45%"},
      {"operating factor 0.005", [](ComparisonKeys& k) { k.two.operatingFactor = ".005"; }, 11, 53, "  1%"},
      {"efficiency 0.445", [](ComparisonKeys& k) { k.two.efficiency = ".445"; }, 13, 52, " 45%"},
      {"efficiency 1.5", [](ComparisonKeys& k) { k.one.efficiency = "1.5"; }, 13, 25, "150%"},
      {"operating factor 10", [](ComparisonKeys& k) { k.one.operatingFactor = "10"; }, 11, 25,
       "%1000%                         45% "},
      {"negative deposition rate", [](ComparisonKeys& k) { k.one.depositionRate = "-.5"; }, 10, 26, "-0.50"},
      {"negative gas cost", [](ComparisonKeys& k) { k.two.gasCost = "-.05"; }, 15, 53, "-$.05  "},
      {"a blank procedure number", [](ComparisonKeys& k) { k.one.number = ' '; }, 3, 26, "                "},
      {"a text that fills the left field", [](ComparisonKeys& k) { k.one.tradeName = "ABCDEFGHIJKLMNOP"; }, 7, 26,
       "ABCDEFGHIJKLMNOP           BRIGHTWIRE"},
      {"a text too long for the left field", [](ComparisonKeys& k) { k.one.tradeName = "ABCDEFGHIJKLMNOPQ"; }, 7, 26,
       "ABCDEFGHIJKLMNOP           BRIGHTWIRE"},
      {"a text that fills the right field", [](ComparisonKeys& k) { k.two.size = "ABCDEFGHIJKLMN"; }, 6, 53,
       "ABCDEFGHIJKLMN  "},
      {"a text too long for the right field", [](ComparisonKeys& k) { k.two.size = "ABCDEFGHIJKLMNO"; }, 6, 53,
       "ABCDEFGHIJKLMN  "},
      {"labour cost 9999.99", [](ComparisonKeys& k) {
         k.labourCostPerHour = "9999.99";
         k.one.depositionRate = '1';
         k.one.operatingFactor = '1';
       }, 17, 23, "$9999.99 PER LB WELD"},
      {"labour cost 9999.995, too wide after rounding", [](ComparisonKeys& k) {
         k.labourCostPerHour = "9999.995";
         k.one.depositionRate = '1';
         k.one.operatingFactor = '1';
       }, 17, 23, "%$10000.00 PER LB WELD"},
  };
  for (const FieldCase& c : cases) {
    ComparisonKeys keys = WorkedPass();
    c.change(keys);
    Scenario scenario = RunComparison(keys);
    const std::string field(c.field);
    EXPECT_EQ(scenario.Row(c.row).substr(static_cast<std::size_t>(c.column - 1), field.size()), field)
        << c.what << ": row " << c.row << " from column " << c.column;
  }
}

TEST(CostReport, LineLongerThanTheScreenGoesOnInTheNextRow) {
  ComparisonKeys keys = WorkedPass();
  keys.one.depositionRate = "1E16";  // stored as 10000000272564224
  Scenario scenario = RunComparison(keys);
  EXPECT_EQ(scenario.Row(10), "DEPOSITION RATE          %10000000272564224.00  LBS PER HOUR         8.50  LBS P");
  EXPECT_EQ(scenario.Row(11), Padded("ER HOUR"));
  EXPECT_EQ(scenario.Row(12), Padded("OPERATING FACTOR         30%                         45% "));
  EXPECT_EQ(scenario.Row(23), Padded(" TOTAL COST PER LB.     $2.69                      $10.90"));
  EXPECT_EQ(scenario.Row(24), Padded("Would you like a printed copy ? "));
}

TEST(CostReport, StopsAtAValueItCannotFormat) {
  const struct {
    const char* what;
    std::function<void(ComparisonKeys&)> change;
    std::map<int, std::string> rows;
  } cases[] = {
      // Infinite labour cost in the left field: nothing of line 17 is printed.
      {"deposition rate 0 for procedure one",
       [](ComparisonKeys& k) { k.one.depositionRate = '0'; },
       {{10, "DEPOSITION RATE           0.00  LBS PER HOUR         8.50  LBS PER HOUR"},
        {15, WorkedPassReport()[14]},
        {16, ""},
        {17, "An illegal function call has been made."},
        {18, "PRESS ANY KEY TO CONTINUE"},
        {19, ""}}},
      // Infinite filler metal cost in the right field: line 18 up to that field, then the
      // message, which does not fit behind it.
      {"efficiency 0 for procedure two",
       [](ComparisonKeys& k) { k.two.efficiency = '0'; },
       {{13, "DEPOSITION EFFICIENCY    65%                         0%  "},
        {17, WorkedPassReport()[16]},
        {18, "FILLER METAL COST        $2.692 PER LB WELD       "},
        {19, "An illegal function call has been made."},
        {20, "PRESS ANY KEY TO CONTINUE"},
        {21, ""}}},
  };
  for (const auto& c : cases) {
    ComparisonKeys keys = WorkedPass();
    c.change(keys);
    Scenario scenario = RunComparison(keys);
    const std::vector<std::string> report = WorkedPassReport();
    EXPECT_TRUE(ShowsRows(scenario, 1, {report.begin(), report.begin() + 9})) << c.what << ", rows 1 to 9";
    for (const auto& [row, text] : c.rows) EXPECT_EQ(scenario.Row(row), Padded(text)) << c.what << ", row " << row;
  }
}

}  // namespace
