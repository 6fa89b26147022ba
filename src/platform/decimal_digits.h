#pragma once
// The exact decimal digits of a stored Number, and rounding on those digits.
// Every float is a whole number times a power of two, so its decimal expansion is finite;
// rounding from the full expansion avoids the C library's ties-to-even.
#include <string>

#include "platform/numbers.h"

// The magnitude 0.d1 d2 d3 ... times 10^exponent, with d1 not 0 and no trailing zeros.
// Zero has no digits.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  // The digits in front of the decimal point ("" for a magnitude below 1).
  std::string WholePart() const;
  // The first `count` digits after the decimal point, zeros filled in.
  std::string Decimals(int count) const;
};

// The exact magnitude of a finite value.
DecimalDigits ExactDigits(Number value);

// Keeps the first `keep` digits, rounding half away from zero on the digits dropped;
// `keep` may be zero or negative (a rounding position in front of the first digit).
DecimalDigits RoundedToDigits(const DecimalDigits& value, int keep);

// Rounded to `decimals` places after the decimal point, half away from zero.
DecimalDigits RoundedToDecimals(const DecimalDigits& value, int decimals);
