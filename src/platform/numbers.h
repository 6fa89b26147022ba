#pragma once
// The program's number types and the one rule by which they are computed:
// a value is stored as a Number (single precision), an expression is evaluated
// in extended precision (x86 80-bit long double) and rounded once, where it is
// stored or handed over.
#include <cstdint>
#include <string>

using Number = float;
using WholeNumber = std::int16_t;
using Extended = long double;
using TextValue = std::string;  // 0 to 255 characters, code page 437 bytes

// Widens a stored value so that the expression it starts runs in extended precision.
constexpr Extended Ext(Number value) { return value; }

// Rounds an extended-precision result to a Number, once.
constexpr Number Store(Extended value) { return static_cast<Number>(value); }

// Puts the calling thread into the arithmetic mode the program expects:
// extended precision, round to nearest, every floating-point exception masked.
void SetArithmeticMode();
