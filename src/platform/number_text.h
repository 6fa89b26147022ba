#pragma once
// Standard number text: how a value is printed when no template formats it.
#include <string>

#include "platform/numbers.h"

// A leading blank (or the minus sign), seven significant digits at most, one trailing blank.
// Plain notation while the decimal exponent allows it, E notation otherwise
// (" 22500 ", " .6666667 ", " 1.5E+07 ", " 0 "). Infinite and undefined values print
// without error as " INF ", "-INF " and " NAN ".
std::string NumberText(Number value);
std::string NumberText(WholeNumber value);
