/*
 * Both entry screens run one routine, ProcedureEntry, and differ only in the texts kept in
 * EntryTexts. It asks the procedure's data in a fixed order and works out each cost per pound as
 * soon as its inputs are in, so the run's labour rate must be entered before either screen.
 */
#include "cost/process_entry.h"

#include "platform/operations.h"

namespace {

// The texts in which the two entry screens differ.
struct EntryTexts {
  const char* heading;
  const char* depositionRatePrompt;
  const char* gmawHint;
  const char* gasFlowRatePrompt;
};

constexpr EntryTexts kProcedureOne{
    "          P R O C E S S   N U M B E R  O N E",
    "DEPOSITION RATE  LBS/HOUR",
    "                  GMAW = .48",
    "GAS FLOW RATE IN CFH",
};

constexpr EntryTexts kProcedureTwo{
    "              P R O C E S S   N U M B E R   T W O",
    "DEPOSITION RATE IN LBS/ PER HOUR",
    "                  GMAW = .50",
    "GAS FLOW RATE IN CUBIC FEET PER HOUR",
};

void ProcedureEntry(const EntryTexts& texts, Number labourCostPerHour, Procedure& p) {
  SetTextView(1, 24);
  ClearScreen();
  PrintText(texts.heading);
  PrintText("");
  InputField("WELDING PROCEDURE NUMBER", p.procedureNumber);
  // Only the empty text: a number of blanks stays as typed.
  if (p.procedureNumber.empty()) p.procedureNumber = "NONE";
  InputField("PROCESS TYPE", p.processType);
  InputField("ELECTRODE CLASSIFICATION", p.electrodeClassification);
  InputField("SIZE OF THE ELECTRODE", p.electrodeSize);
  InputField("TRADE NAME OF THE ELECTRODE", p.electrodeTradeName);
  InputField("TYPE OF SHIELDING GAS REQUIRED. (PRESS <ENTER> FOR NO GAS)", p.shieldingGas);
  InputField(texts.depositionRatePrompt, p.depositionRate);
  PrintText("OPERATING FACTOR ");
  PrintText("                  FCAW = .45");
  PrintText("                  SMAW = .30");
  PrintText(texts.gmawHint);
  InputField("                              ", p.operatingFactor);
  // Hourly labour over the pounds actually deposited in an hour: $30 at 8 lb/h and 0.45 gives 30 /
  // 3.6 = 8.33; a rate or factor of 0 leaves it non-finite.
  p.labourCostPerPound = Store(Ext(labourCostPerHour) / (Ext(p.depositionRate) * Ext(p.operatingFactor)));
  InputField("COST PER POUND OF ELECTRODE", p.electrodeCostPerPound);
  InputField("DEPOSITION EFFICIENCY OF THE ELECTRODE", p.depositionEfficiency);
  // Electrode cost over the fraction that ends up deposited: $2.00 at 0.90 gives 2.22.
  p.fillerMetalCostPerPound = Store(Ext(p.electrodeCostPerPound) / Ext(p.depositionEfficiency));
  // Any text names a gas, blanks included.
  if (!p.shieldingGas.empty()) {
    InputField(texts.gasFlowRatePrompt, p.gasFlowRate);
    InputField("GAS COST PER CUBIC FOOT", p.gasCostPerCubicFoot);
  }
  // Worked out with or without a gas: 0 / 0 when no gas meets a deposition rate of 0.
  p.gasCostPerPound = Store(Ext(p.gasCostPerCubicFoot) * Ext(p.gasFlowRate) / Ext(p.depositionRate));
  // With gas at $0.05 and 35 CFH over 8 lb/h, 0.22 a pound, the example totals 10.77.
  p.totalCostPerPound = Store(Ext(p.gasCostPerPound) + Ext(p.labourCostPerPound) + Ext(p.fillerMetalCostPerPound));
}

}  // namespace

void ProcessOneEntry(CostRun& run) { ProcedureEntry(kProcedureOne, run.labourCostPerHour, run.one); }

void ProcessTwoEntry(CostRun& run) { ProcedureEntry(kProcedureTwo, run.labourCostPerHour, run.two); }
