#pragma once
// The values of one run of the cost comparison: the labour cost per hour shared by both
// welding procedures, and each procedure's entries and costs per pound of weld metal.
// A run starts with every Number 0 and every text empty.
#include "platform/numbers.h"

struct Procedure {
  TextValue procedureNumber;  // "NONE" when entered empty
  TextValue processType;
  TextValue electrodeClassification;
  TextValue electrodeSize;
  TextValue electrodeTradeName;
  TextValue shieldingGas;  // empty: no gas
  Number depositionRate = 0;        // pounds per hour
  Number operatingFactor = 0;       // a fraction: 0.45 for 45 %
  Number electrodeCostPerPound = 0;
  Number depositionEfficiency = 0;  // a fraction
  Number gasFlowRate = 0;           // cubic feet per hour; 0 without a gas
  Number gasCostPerCubicFoot = 0;   // 0 without a gas
  // Dollars per pound of weld metal.
  Number labourCostPerPound = 0;
  Number fillerMetalCostPerPound = 0;
  Number gasCostPerPound = 0;
  Number totalCostPerPound = 0;
};

struct CostRun {
  Number labourCostPerHour = 0;
  Procedure one;
  Procedure two;
};
