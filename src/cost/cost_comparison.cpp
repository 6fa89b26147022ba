/*
 * Each pass starts a fresh CostRun at zero, takes the labour rate both procedures need, fills
 * both, shows the report, then offers a printed copy.
 */
#include "cost/cost_comparison.h"

#include "calc/continue_prompt.h"
#include "cost/cost_report.h"
#include "cost/printed_copy.h"
#include "cost/process_entry.h"
#include "platform/operations.h"

void CostComparison() {
  do {
    CostRun run;
    ClearScreen();
    PrintText("                 WELDING COST COMPARISON PROGRAM");
    PrintText("");
    InputField("ENTER THE LABOR COST PER HOUR", run.labourCostPerHour);
    ProcessOneEntry(run);
    ProcessTwoEntry(run);
    CostReport(run);
    PrintedCopy(run);
  } while (ContinuePrompt(true));
}
