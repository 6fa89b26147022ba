#pragma once
// Scenario helpers: run the program (or one procedure) on a key script, headless and in
// virtual time, and read the screen back row by row.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "headless_run.h"
#include "platform/operations.h"

// What a run left on the screen. Row(1) is the top row; every row is 80 characters.
struct Scenario {
  ScreenModel screen;
  std::vector<std::string> rows;
  bool ended = false;  // the program ended rather than waiting for a key
  int beeps = 0;       // tones started

  const std::string& Row(int row) const { return rows.at(static_cast<std::size_t>(row - 1)); }
};

// Names each case of a parameterised test after its `name`.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// What a headless run left on the screen.
inline Scenario ScenarioOf(HeadlessResult result) {
  std::vector<std::string> rows = TextGrid(result.screen);
  return {std::move(result.screen), std::move(rows), result.ended, result.beeps};
}

// The whole program from start-up, with `keys` typed.
inline Scenario RunProgram(std::string_view keys) { return ScenarioOf(RunHeadless(keys)); }

// One procedure on a fresh runtime (text screen, light grey on blue), with `keys` typed.
inline Scenario RunProcedure(std::string_view keys, const std::function<void()>& procedure) {
  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
  runtime.Keys().PushBytes(keys);
  bool ended = runtime.RunFlow([&] {
    SetColors(7, 9, 0);
    ClearScreen();
    procedure();
  }) == Runtime::FlowEnd::Ended;
  std::vector<std::string> rows = TextGrid(runtime.Screen());
  return {runtime.Screen(), std::move(rows), ended, headless.Beeps()};
}

// The characters of a row as the text grid gives it, in UTF-8: its bytes less the
// continuation bytes.
inline std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

// A row as the screen holds it: the text, then blanks to column 80.
inline std::string Padded(std::string_view text) {
  std::string row(text);
  const std::size_t columns = Characters(text);
  if (columns < 80) row.append(80 - columns, ' ');
  return row;
}

// Answers typed in turn, each ended with Enter.
inline std::string Answered(std::initializer_list<std::string_view> answers) {
  std::string keys;
  for (std::string_view answer : answers) {
    keys += answer;
    keys += '\r';
  }
  return keys;
}

// The main menu as every pass draws it, rows 1 to 17, waiting at its prompt.
inline std::vector<std::string> MenuRows() {
  return {
      "                      SELECT AN OPTION",
      "",
      "  1) CALCULATE CARBON EQUIVELENT.",
      "  2) CALCULATE CARBON EQUIVELANT PER ASTM A-20",
      "  3) COMPARE COST OF TWO DIFFERENT WELDING PROCEDURES",
      "  4) CALCULATE THE POUNDS PER FOOT OF FILLET WELD",
      "  5) CALCULATE THE POUNDS PER FOOT OF SINGLE VEE GROOVE WELD",
      "  6) CALCULATE THE POUNDS PER FOOT OF DOUBLE VEE GROOVE WELD",
      "  7) CALCULATE THE POUNDS PER FOOT OF SINGLE BEVEL GROOVE WELD",
      "  8) CALCULATE THE POUNDS PER FOOT OF DOUBLE BEVEL GROOVE WELD",
      "  9) CALCULATE THE POUNDS PER A GIVEN AMOUNT OF PLUG WELDS",
      " 10) CALCULATE THE POUNDS PER FOOT FOR SQUARE GROOVE WELDS",
      " 11) CALCULATE HEAT INPUT IN JOULES PER INCH",
      " 12) ULTRASONIC SIMULATION",
      " 13) QUIT ",
      "",
      "SELECT AN OPTION ? ",
  };
}

// Whether rows `firstRow` onwards read `rows`, each padded to 80 columns. Every row that
// differs is named, with what it reads and what it should read.
inline ::testing::AssertionResult ShowsRows(const Scenario& scenario, int firstRow,
                                            const std::vector<std::string>& rows) {
  std::ostringstream differences;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = firstRow + static_cast<int>(i);
    const std::string expected = Padded(rows[i]);
    if (row < 1 || row > static_cast<int>(scenario.rows.size())) {
      differences << "\n  row " << row << " is not on the screen";
    } else if (scenario.Row(row) != expected) {
      differences << "\n  row " << row << "\n    reads    \"" << scenario.Row(row) << "\"\n    expected \"" << expected
                  << '"';
    }
  }
  if (differences.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences.str();
}

// Whether the screen shows `rows` from row 1 and every row below them blank.
inline ::testing::AssertionResult ShowsOnlyRows(const Scenario& scenario, std::vector<std::string> rows) {
  if (rows.size() < scenario.rows.size()) rows.resize(scenario.rows.size());
  return ShowsRows(scenario, 1, rows);
}

// Whether the screen shows the freshly drawn menu: rows 1 to 17 as above, every row below blank.
inline ::testing::AssertionResult ShowsFreshMenu(const Scenario& scenario) {
  return ShowsOnlyRows(scenario, MenuRows());
}
