#pragma once
// Option 3: the cost of depositing a pound of weld metal with two welding procedures.
void CostComparison();
