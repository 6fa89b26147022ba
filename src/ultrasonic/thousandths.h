#pragma once
// Lengths are shown cut (not rounded) to thousandths of an inch.
#include <cmath>

#include "platform/numbers.h"

// INT(x * 1000) / 1000 with INT the floor, so -707.1 goes to -708. The product is exact;
// the quotient stays extended until the expression it stands in is stored or handed over.
inline Extended CutToThousandths(Number value) {
  Extended whole = std::floor(static_cast<double>(Ext(value) * 1000.0f));
  return whole / 1000.0;
}
