/*
 * Checks the text NumberText gives a Number or a WholeNumber. The digits come with a blank or a
 * minus before them and a blank after them, rounded to seven significant digits from the exact
 * stored value. Large values, and small values whose digits run too far past the point, switch to
 * E notation. Non-finite values are shown as INF and NAN.
 */
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/numbers.h"

namespace {

struct NumberCase {
  const char* what;
  Number value;
  const char* expected;
};

void ExpectNumberTexts(std::initializer_list<NumberCase> cases) {
  for (const NumberCase& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.what;
}

// Results as the heat-input screen stores them: amps x volts x 60 / divisor, rounded once.
Number HeatResult(Number amps, Number volts, Number divisor) { return Store(Ext(amps) * volts * 60 / divisor); }

// The stored 0.4 is a little above 0.4, so 6000000 / 0.4f lands just below 15000000, which still
// rounds to 1.5E+07.
TEST(NumberTextTest, HeatInputResults) {
  ExpectNumberTexts({
      {"150 A, 25 V, 10 in/min", HeatResult(150, 25, 10), " 22500 "},
      {"minimum speed for 30000 J/in", HeatResult(150, 25, 30000), " 7.5 "},
      {"speed 0 replaced by 12", HeatResult(150, 25, 12), " 18750 "},
      {"minimum speed below 1 has no leading 0", HeatResult(100, 10, 90000), " .6666667 "},
      {"fifteen million from a stored 0.4", HeatResult(1000, 100, 0.4f), " 1.5E+07 "},
      {"negative current: minus in place of the blank", HeatResult(-150, 25, 10), "-22500 "},
      {"maximum 0", HeatResult(150, 25, 0), " INF "},
      {"everything 0: undefined", HeatResult(0, 0, 0), " NAN "},
  });
}

// 12345665 and 1048576.5 are exact in a float, so they are true ties at the digit that is cut, and
// each rounds up in size.
TEST(NumberTextTest, RoundsTheExactValueToSevenSignificantDigits) {
  ExpectNumberTexts({
      {"0.7 is stored as 0.69999998...", 0.7f, " .7 "},
      {"one third", 1.0f / 3.0f, " .3333333 "},
      {"0.1", 0.1f, " .1 "},
      {"123.4567 stored as 123.45670318...", 123.4567f, " 123.4567 "},
      {"a tie at the eighth digit goes away from zero, not to even", 12345665.0f, " 1.234567E+07 "},
      {"a tie in the decimals goes away from zero", 1048576.5f, " 1048577 "},
      {"negative tie", -1048576.5f, "-1048577 "},
      {"0.01 is stored as 0.0099999997...: the carry makes a new digit", 0.01f, " .01 "},
  });
}

// E notation starts at exponent 7, and wherever the last significant digit falls past the seventh
// decimal, as in 1.5E-07, whose 5 sits at the eighth.
TEST(NumberTextTest, ChoosesPlainOrENotation) {
  ExpectNumberTexts({
      {"seven whole digits stay plain", 9999999.0f, " 9999999 "},
      {"exponent 7 needs E notation", 10000000.0f, " 1E+07 "},
      {"eight digits", 12345678.0f, " 1.234568E+07 "},
      {"last digit at the seventh decimal stays plain", 1e-7f, " .0000001 "},
      {"last digit at the eighth decimal", 1.5e-7f, " 1.5E-07 "},
      {"small value with one digit", 1e-8f, " 1E-08 "},
      {"four digits from the fourth decimal", 0.0001234f, " .0001234 "},
      {"seven digits from the fifth decimal", 0.00001234567f, " 1.234567E-05 "},
      {"negative E notation", -2.5e20f, "-2.5E+20 "},
      {"largest Number", std::numeric_limits<Number>::max(), " 3.402823E+38 "},
      {"smallest Number", std::numeric_limits<Number>::denorm_min(), " 1.401298E-45 "},
  });
}

// The sign shows for infinity but not for zero or NAN.
TEST(NumberTextTest, ZeroAndNonFiniteValues) {
  constexpr Number kInfinity = std::numeric_limits<Number>::infinity();
  ExpectNumberTexts({
      {"zero", 0.0f, " 0 "},
      {"negative zero is not negative", -0.0f, " 0 "},
      {"infinite", kInfinity, " INF "},
      {"negative infinite", -kInfinity, "-INF "},
      {"undefined", std::numeric_limits<Number>::quiet_NaN(), " NAN "},
      {"undefined with its sign bit set", -std::numeric_limits<Number>::quiet_NaN(), " NAN "},
  });
}

TEST(NumberTextTest, WholeNumbers) {
  const struct {
    WholeNumber value;
    const char* expected;
  } cases[] = {{0, " 0 "}, {5, " 5 "}, {-3, "-3 "}, {32767, " 32767 "}, {-32768, "-32768 "}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.expected) << c.value;
}

}  // namespace
