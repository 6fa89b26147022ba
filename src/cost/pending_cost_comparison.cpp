// Placeholder until the cost comparison is built.
#include "cost/cost_comparison.h"

void CostComparison() {}
