#pragma once
// The standard mathematics library as the screens use it: in double precision, of a stored
// Number widened to double; the result joins an extended-precision expression.
#include <cmath>

#include "platform/numbers.h"

inline double Sine(Number radians) { return std::sin(static_cast<double>(radians)); }
inline double Cosine(Number radians) { return std::cos(static_cast<double>(radians)); }
inline double Tangent(Number radians) { return std::tan(static_cast<double>(radians)); }
