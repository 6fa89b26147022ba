#pragma once
// The entry screens of the two welding procedures: each asks its procedure's data and
// works out its costs per pound of weld metal.
#include "cost/procedure.h"

void ProcessOneEntry(CostRun& run);
void ProcessTwoEntry(CostRun& run);
