/*
 * Writes the side-by-side report through a ReportOutput of two function pointers, so the screen
 * report and the printed copy share every line and picture. Each templated line holds two fields,
 * procedure one's value then procedure two's; text lines mark their fields with backslashes,
 * number lines with # pictures.
 */
#include "cost/cost_report.h"

namespace {

// The fractions are shown as percentages, rounded to a Number before the field rounds them.
Number Percent(Number fraction) { return Store(Ext(fraction) * 100.0f); }

}  // namespace

void WriteReportLines(const CostRun& run, const ReportOutput& output) {
  const Procedure& one = run.one;
  const Procedure& two = run.two;
  // Every report line, templated or blank, goes out with EndLine, so both destinations break their
  // lines alike.
  auto line = [&output](std::string_view picture, TemplateValues values) {
    output.usingTemplate(picture, values, EndLine);
  };
  auto blankLine = [&output] { output.text("", EndLine); };

  output.text("                         PROCESS NUMBER 1           PROCESS NUMBER 2", EndLine);
  blankLine();
  // Raw strings keep the backslashes of the text fields as they stand.
  line(R"(WELDING PROCEDURE NUMBER \              \           \            \)", {one.procedureNumber, two.procedureNumber});
  line(R"(PROCESS                  \              \           \            \)", {one.processType, two.processType});
  line(R"(FILLER METAL CLASS       \              \           \            \)",
       {one.electrodeClassification, two.electrodeClassification});
  line(R"(FILLER METAL SIZE        \              \           \            \)", {one.electrodeSize, two.electrodeSize});
  line(R"(TRADE NAME               \              \           \            \)",
       {one.electrodeTradeName, two.electrodeTradeName});
  line(R"(TYPE OF SHIELDING GAS    \              \           \            \)", {one.shieldingGas, two.shieldingGas});
  blankLine();
  line("DEPOSITION RATE          ##.##  LBS PER HOUR        ##.##  LBS PER HOUR", {one.depositionRate, two.depositionRate});
  // Only the two fractions go through Percent; rates, costs and gas flow print as entered or
  // worked out.
  line("OPERATING FACTOR        ###%                        ###% ",
       {Percent(one.operatingFactor), Percent(two.operatingFactor)});
  line("ELECTRODE COST         $$##.### PER LB            $$##.### PER LB ",
       {one.electrodeCostPerPound, two.electrodeCostPerPound});
  line("DEPOSITION EFFICIENCY   ###%                       ###%  ",
       {Percent(one.depositionEfficiency), Percent(two.depositionEfficiency)});
  line("GAS FLOW RATE IN CFH    ### CFH                    ### CFH  ", {one.gasFlowRate, two.gasFlowRate});
  line("GAS COST PER CUBIC FT    $$.##                      $$.##  ", {one.gasCostPerCubicFoot, two.gasCostPerCubicFoot});
  blankLine();
  // The three per-pound costs that make up the total below, as the entry screens worked them out.
  line("LABOR COSTS           $$###.## PER LB WELD       $$###.## PER LB WELD",
       {one.labourCostPerPound, two.labourCostPerPound});
  line("FILLER METAL COST      $$##.### PER LB WELD       $$##.### PER LB WELD",
       {one.fillerMetalCostPerPound, two.fillerMetalCostPerPound});
  line("GAS COST               $$##.## PER LB WELD        $$##.## PER LB WELD", {one.gasCostPerPound, two.gasCostPerPound});
  blankLine();
  blankLine();
  line(" TOTAL COST PER LB.  $$###.##                    $$###.##", {one.totalCostPerPound, two.totalCostPerPound});
}

void CostReport(const CostRun& run) {
  // The text view is reset to rows 1 to 24 before clearing, as on the entry screens.
  SetTextView(1, 24);
  ClearScreen();
  WriteReportLines(run, {PrintText, PrintUsing});
}
