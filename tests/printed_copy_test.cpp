// The printed copy of the cost report: the question, and the lines on the printer page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cost_scenario.h"
#include "headless_run.h"
#include "screen_scenario.h"

namespace {

// The keys that reach the printed-copy question: 3 and Enter, then the keys WorkedPass types. Each
// test appends its own answer.
const std::string kToTheQuestion = "3\r" + WorkedPass().Typed();

// The sheets expected when copies of the worked pass are printed in batches: the copies of
// a batch follow each other on the page, and each batch starts on a new sheet.
std::vector<std::vector<std::string>> ExpectedSheets(const std::vector<int>& batches) {
  std::vector<std::vector<std::string>> sheets;
  for (int copies : batches) {
    std::vector<std::string> lines;
    for (int copy = 0; copy < copies; ++copy) {
      for (const std::string& line : WorkedPassReport()) lines.push_back(Padded(line));
    }
    // Line indexes restart for each batch, so every batch opens a fresh all-blank sheet. A batch
    // longer than PrinterSheet::kLines runs on to more sheets, and the lines left unused on its
    // last sheet stay blank.
    for (std::size_t line = 0; line < lines.size(); ++line) {
      if (line % PrinterSheet::kLines == 0) sheets.emplace_back(PrinterSheet::kLines, Padded(""));
      sheets.back()[line % PrinterSheet::kLines] = lines[line];
    }
  }
  return sheets;
}

TEST(PrintedCopy, OnlyYesPrintsACopy) {
  const struct {
    const char* answer;
    bool prints;
  } cases[] = {
      {"y", true},    {"Y", true},     {"yes", true},  {"Yes", true}, {"YES", true},
      {"N", false},   {"NO", false},   {"", false},    {"YE", false}, {"YESS", false},
      {"YEA", false}, {" Y", false},   {"Y ", false},
  };
  const std::vector<std::string> report = WorkedPassReport();
  for (const auto& c : cases) {
    HeadlessResult result = RunHeadless(kToTheQuestion + c.answer + "\r");
    const Scenario run = ScenarioOf(result);
    if (c.prints) {
      EXPECT_EQ(result.sheets.size(), 1u) << '"' << c.answer << '"';
      // The screen is cleared but for the continue question.
      EXPECT_TRUE(ShowsOnlyRows(run, {"", "WOULD YOU LIKE TO CONTINUE ? "})) << '"' << c.answer << '"';
    } else {
      EXPECT_TRUE(result.sheets.empty()) << '"' << c.answer << '"';
      // The report stays; the continue question's blank line scrolls it up by one row.
      EXPECT_EQ(run.Row(1), Padded(report[1])) << '"' << c.answer << '"';
      EXPECT_EQ(run.Row(21), Padded(report[21])) << '"' << c.answer << '"';
      EXPECT_EQ(run.Row(22), Padded(std::string("Would you like a printed copy ? ") + c.answer)) << '"' << c.answer << '"';
      EXPECT_EQ(run.Row(23), Padded("")) << '"' << c.answer << '"';
      EXPECT_EQ(run.Row(24), Padded("WOULD YOU LIKE TO CONTINUE ? ")) << '"' << c.answer << '"';
    }
  }
}

// A first run stops at the question and captures the screen; a second run answers Y. The page must
// repeat the screen's first reportRows rows and then be blank. The wide case takes one more screen
// row, 23 instead of 22, as the question's position shows.
TEST(PrintedCopy, PageHoldsTheReportLineForLine) {
  ComparisonKeys wideValue = WorkedPass();
  // Line 12 grows to 81 characters; line 18 to 79.
  wideValue.one.electrodeCost = "1E9";
  wideValue.two.electrodeCost = "1E8";
  wideValue.one.efficiency = wideValue.two.efficiency = "1000";
  wideValue.two.depositionRate = "99.996";
  ComparisonKeys negative = WorkedPass();
  negative.labourCostPerHour = "-30";
  negative.two.gasCost = "-.05";
  const struct {
    const char* what;
    ComparisonKeys keys;
    int reportRows;
  } cases[] = {
      {"the worked pass", WorkedPass(), 22},
      {"values too wide for their fields", wideValue, 23},
      {"negative costs", negative, 22},
  };
  for (const auto& c : cases) {
    const std::string keys = "3\r" + c.keys.Typed();
    std::vector<std::string> screen = TextGrid(RunHeadless(keys).screen);
    // The question's row marks where the report ends, which confirms reportRows before the page is
    // compared.
    ASSERT_EQ(screen[static_cast<std::size_t>(c.reportRows)], Padded("Would you like a printed copy ? ")) << c.what;
    std::vector<PrinterSheet> sheets = RunHeadless(keys + "Y\r").sheets;
    ASSERT_EQ(sheets.size(), 1u) << c.what;
    for (int line = 0; line < PrinterSheet::kLines; ++line) {
      std::string expected = line < c.reportRows ? screen[static_cast<std::size_t>(line)] : Padded("");
      EXPECT_EQ(sheets[0].lines[static_cast<std::size_t>(line)], expected) << c.what << ", line " << line + 1;
    }
  }
}

// Copies printed nine seconds apart or less share a sheet; after an eleven-second pause a new
// sheet begins. pausesBefore has one entry for each copy after the first.
TEST(PrintedCopy, CopiesWithinTenSecondsShareASheet) {
  const struct {
    const char* what;
    std::vector<double> pausesBefore;  // before each further copy's run, in seconds
    std::vector<int> batches;
  } cases[] = {
      {"two copies at once", {0}, {2}},
      {"two copies nine seconds apart", {9}, {2}},
      {"three copies: the third runs onto the next sheet", {0, 0}, {3}},
      {"two copies eleven seconds apart", {11}, {1, 1}},
      {"three copies, the third after eleven seconds", {0, 11}, {2, 1}},
  };
  const std::string copy = WorkedPass().Typed() + "Y\r";
  for (const auto& c : cases) {
    // The first step reaches the question and answers Y. Each later step answers Y to the continue
    // question that follows a printed copy, then types the pass again and prints after its pause.
    std::vector<ScriptStep> script{{"3\r" + copy}};
    for (double pause : c.pausesBefore) script.push_back({"Y\r" + copy, pause});
    HeadlessResult result = RunHeadless(script);
    const std::vector<std::vector<std::string>> expected = ExpectedSheets(c.batches);
    // The sheet count is asserted first, so the line loop never indexes past result.sheets.
    ASSERT_EQ(result.sheets.size(), expected.size()) << c.what;
    for (std::size_t sheet = 0; sheet < expected.size(); ++sheet) {
      for (std::size_t line = 0; line < expected[sheet].size(); ++line) {
        EXPECT_EQ(result.sheets[sheet].lines[line], expected[sheet][line])
            << c.what << ": sheet " << sheet + 1 << ", line " << line + 1;
      }
    }
  }
}

}  // namespace
