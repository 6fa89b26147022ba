#pragma once
// The question whether to print the report, and the copy added to the printer page.
#include "cost/procedure.h"

void PrintedCopy(const CostRun& run);
