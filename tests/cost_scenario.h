#pragma once
// Key scripts for the cost comparison, and the report that the worked example shows.
#include <string>
#include <vector>

#include "screen_scenario.h"

// One procedure's answers as typed, without their Enter keys.
struct ProcedureKeys {
  std::string number, process, classification, size, tradeName, gas;
  std::string depositionRate, operatingFactor, electrodeCost, efficiency;
  std::string gasFlowRate, gasCost;  // typed only when a gas is named, as the entry asks them

  std::string Typed() const {
    std::string keys = Answered({number, process, classification, size, tradeName, gas, depositionRate,
                                 operatingFactor, electrodeCost, efficiency});
    if (!gas.empty()) keys += Answered({gasFlowRate, gasCost});
    return keys;
  }
};

// A whole comparison's answers up to the printed-copy question.
struct ComparisonKeys {
  std::string labourCostPerHour;
  ProcedureKeys one, two;

  std::string Typed() const { return labourCostPerHour + "\r" + one.Typed() + two.Typed(); }
};

// Procedure one without a number and without gas; procedure two with both.
inline ComparisonKeys WorkedPass() {
  return {"30",
          {"", "SMAW", "E7018", "1/8", "HARDWELD", "", "3.5", ".30", "1.75", ".65", "", ""},
          {"WPS-2", "GMAW", "ER70S-6", ".035", "BRIGHTWIRE", "CO2", "8.5", ".45", "2.40", ".85", "40", ".05"}};
}

// The report of the worked pass, lines 1 to 22, without trailing blanks beyond the templates'.
inline std::vector<std::string> WorkedPassReport() {
  return {
      "                         PROCESS NUMBER 1           PROCESS NUMBER 2",
      "",
      "WELDING PROCEDURE NUMBER NONE                       WPS-2         ",
      "PROCESS                  SMAW                       GMAW          ",
      "FILLER METAL CLASS       E7018                      ER70S-6       ",
      "FILLER METAL SIZE        1/8                        .035          ",
      "TRADE NAME               HARDWELD                   BRIGHTWIRE    ",
      "TYPE OF SHIELDING GAS                               CO2           ",
      "",
      "DEPOSITION RATE           3.50  LBS PER HOUR         8.50  LBS PER HOUR",
      "OPERATING FACTOR         30%                         45% ",
      "ELECTRODE COST           $1.750 PER LB              $2.400 PER LB ",
      "DEPOSITION EFFICIENCY    65%                        85%  ",
      "GAS FLOW RATE IN CFH      0 CFH                     40 CFH  ",
      "GAS COST PER CUBIC FT    $0.00                      $0.05  ",
      "",
      "LABOR COSTS             $28.57 PER LB WELD          $7.84 PER LB WELD",
      "FILLER METAL COST        $2.692 PER LB WELD         $2.824 PER LB WELD",
      "GAS COST                 $0.00 PER LB WELD          $0.24 PER LB WELD",
      "",
      "",
      " TOTAL COST PER LB.    $31.26                      $10.90",
  };
}
