/*
 * Gives a 32-bit Number's exact decimal digits and rounds them half up. ExactDigits reads the IEEE
 * 754 single-precision fields and multiplies the mantissa out in DecimalInteger; DecimalDigits
 * keeps the significant digits plus an exponent counting those before the point, and WholePart and
 * Decimals pad them out for printing. The sign bit is never read, so results are magnitudes.
 */
#include "platform/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

// A whole number as decimal digits, least significant first.
class DecimalInteger {
 public:
  explicit DecimalInteger(std::uint32_t value) {
    do {
      // Least significant digit first; the do-while keeps one digit 0 for a zero value.
      digits_.push_back(static_cast<std::uint8_t>(value % 10));
      value /= 10;
    } while (value != 0);
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint8_t& digit : digits_) {
      carry += std::uint64_t{digit} * factor;
      digit = static_cast<std::uint8_t>(carry % 10);
      carry /= 10;
    }
    for (; carry != 0; carry /= 10) digits_.push_back(static_cast<std::uint8_t>(carry % 10));
  }

  // Multiplies by base^count, in steps that keep every product within 64 bits.
  void MultiplyByPower(std::uint32_t base, int count, std::uint32_t step, int stepCount) {
    // 2^30 and 5^13 both fit 32 bits, so a digit times the step plus the carry stays well within
    // 64 bits.
    for (; count >= stepCount; count -= stepCount) MultiplyBy(step);
    for (; count > 0; --count) MultiplyBy(base);
  }

  std::string MostSignificantFirst() const {
    std::string text;
    for (auto it = digits_.rbegin(); it != digits_.rend(); ++it) text.push_back(static_cast<char>('0' + *it));
    return text;
  }

 private:
  std::vector<std::uint8_t> digits_;
};

void DropTrailingZeros(DecimalDigits& value) {
  std::size_t last = value.digits.find_last_not_of('0');
  value.digits.erase(last == std::string::npos ? 0 : last + 1);
}

}  // namespace

std::string DecimalDigits::WholePart() const {
  // Digits "15" at exponent 3 give "150"; an exponent of 0 or less means no whole digits.
  if (exponent <= 0) return "";
  std::string whole = digits.substr(0, static_cast<std::size_t>(exponent));
  whole.resize(static_cast<std::size_t>(exponent), '0');
  return whole;
}

// Zeros between the point and the first digit come first, then the text is cut or padded to count
// without rounding: "15" at exponent -1 with count 3 gives "015".
std::string DecimalDigits::Decimals(int count) const {
  std::string decimals;
  if (exponent < 0) {
    decimals.assign(static_cast<std::size_t>(std::min(-exponent, count)), '0');
    decimals += digits;
  } else if (static_cast<std::size_t>(exponent) < digits.size()) {
    decimals = digits.substr(static_cast<std::size_t>(exponent));
  }
  decimals.resize(static_cast<std::size_t>(std::max(count, 0)), '0');
  return decimals;
}

DecimalDigits ExactDigits(Number value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const int biasedExponent = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  // Subnormals: no hidden bit and a fixed exponent.
  int binaryExponent = -149;  // the magnitude is mantissa * 2^binaryExponent
  if (biasedExponent != 0) {
    mantissa |= 0x800000;
    binaryExponent = biasedExponent - 150;
  }
  DecimalDigits result;
  if (mantissa == 0) return result;

  DecimalInteger whole(mantissa);
  if (binaryExponent >= 0) {
    whole.MultiplyByPower(2, binaryExponent, 1u << 30, 30);
    result.digits = whole.MostSignificantFirst();
    result.exponent = static_cast<int>(result.digits.size());
  } else {
    // m / 2^k = m * 5^k / 10^k
    whole.MultiplyByPower(5, -binaryExponent, 1220703125u, 13);
    result.digits = whole.MostSignificantFirst();
    // 1.0f is 2^23 × 2^-23: times 5^23 gives 10^23, 24 digits, exponent 24 - 23 = 1, trimmed to
    // "1".
    result.exponent = static_cast<int>(result.digits.size()) + binaryExponent;
  }
  DropTrailingZeros(result);
  return result;
}

DecimalDigits RoundedToDigits(const DecimalDigits& value, int keep) {
  if (keep >= static_cast<int>(value.digits.size())) return value;
  if (keep < 0) return {};  // the first dropped digit is a leading 0: less than half
  DecimalDigits result{value.digits.substr(0, static_cast<std::size_t>(keep)), value.exponent};
  // Half up on the first dropped digit: "1995" at exponent 1 kept to 3 digits carries through the
  // nines to "200", trimmed to "2".
  if (value.digits[static_cast<std::size_t>(keep)] >= '5') {
    int position = keep - 1;
    while (position >= 0 && result.digits[static_cast<std::size_t>(position)] == '9') {
      result.digits[static_cast<std::size_t>(position)] = '0';
      --position;
    }
    // Every kept digit was a 9: "99" becomes "100", one place higher.
    if (position < 0) {
      result.digits.insert(0, 1, '1');
      ++result.exponent;
    } else {
      ++result.digits[static_cast<std::size_t>(position)];
    }
  }
  DropTrailingZeros(result);
  if (result.IsZero()) result.exponent = 0;
  return result;
}

DecimalDigits RoundedToDecimals(const DecimalDigits& value, int decimals) {
  // Digits before the point plus the decimals wanted: 1.995 to 2 decimals keeps 3.
  return RoundedToDigits(value, value.exponent + decimals);
}
