#include "platform/number_text.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/decimal_digits.h"

namespace {

constexpr int kSignificantDigits = 7;

// The digits of a rounded magnitude in plain notation: no 0 in front of the point.
// Texts here are built by appending: GCC 12 warns falsely about operator+ chains at -O3.
std::string PlainNotation(const DecimalDigits& value) {
  const int count = static_cast<int>(value.digits.size());
  std::string text;
  if (value.exponent <= 0) {
    text += '.';
    text.append(static_cast<std::size_t>(-value.exponent), '0');
    text += value.digits;
    return text;
  }
  text = value.WholePart();
  if (count > value.exponent) {
    text += '.';
    text.append(value.digits, static_cast<std::size_t>(value.exponent));
  }
  return text;
}

// d.ddddddE+xx, without the point when there is one digit.
std::string ENotation(const DecimalDigits& value, int decimalExponent) {
  std::string text = value.digits.substr(0, 1);
  if (value.digits.size() > 1) {
    text += '.';
    text.append(value.digits, 1);
  }
  text += decimalExponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(decimalExponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string NumberText(Number value) {
  if (std::isnan(value)) return " NAN ";  // whatever its sign bit
  std::string text(1, value < 0 ? '-' : ' ');
  if (std::isinf(value)) return text.append("INF ");
  const DecimalDigits rounded = RoundedToDigits(ExactDigits(value), kSignificantDigits);
  if (rounded.IsZero()) return " 0 ";

  // value = d1.d2d3... * 10^decimalExponent
  const int decimalExponent = rounded.exponent - 1;
  const int digitCount = static_cast<int>(rounded.digits.size());
  const bool plain = decimalExponent <= 6 && decimalExponent - digitCount >= -8;
  text += plain ? PlainNotation(rounded) : ENotation(rounded, decimalExponent);
  text += ' ';
  return text;
}

std::string NumberText(WholeNumber value) {
  std::string text = value < 0 ? "" : " ";
  text += std::to_string(value);
  text += ' ';
  return text;
}
