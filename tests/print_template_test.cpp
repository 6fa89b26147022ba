/*
 * Checks FormatUsing, which fills a picture line's fields from a list of values and returns the
 * text with a failed flag. Most tests pass one-value cases through ExpectFields, which expects
 * each to succeed with exactly the text given. The failure tests expect failed set and a line that
 * is only partly built. The cases pin down how wide each field is, how halves round, and how a
 * value too wide for its field comes out in full after a leading percent sign. They also show how
 * minus and dollar signs take positions, and which picture characters start a field.
 */
#include "platform/print_template.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/numbers.h"

namespace {

// Non-finite inputs for the failure tests; they take Number's own limits, so they have the type
// FormatUsing receives.
constexpr Number kInfinity = std::numeric_limits<Number>::infinity();
constexpr Number kUndefined = std::numeric_limits<Number>::quiet_NaN();

// One single-value case: the picture, the number for its first field, and the exact line expected.
struct FieldCase {
  const char* picture;
  Number value;
  const char* expected;
};

// Each case gives a one-element value list, so the line stops at any second field in the picture
// (see PictureCharacters). The picture and the value go into every failure message to show which
// case broke.
void ExpectFields(std::initializer_list<FieldCase> cases) {
  for (const FieldCase& c : cases) {
    const FormattedLine line = FormatUsing(c.picture, {c.value});
    EXPECT_FALSE(line.failed) << c.picture << " with " << c.value;
    EXPECT_EQ(line.text, c.expected) << c.picture << " with " << c.value;
  }
}

// A percentage as the cost report forms it: the stored fraction times a single-precision 100.
Number Percent(Number fraction) { return Store(Ext(fraction) * 100.0f); }

// These are pairs of pictures that differ by one leading digit position. With "#.###", a value of
// 10 or more, or a negative value of 1 or more in magnitude, no longer fits and overflows;
// "##.###" still takes it. 9.9996 rounds to 10.000 and then overflows, so rounding comes before
// the width check. For -0.25 the one integer position goes to the minus sign, so the result has no
// leading zero ("-.250").
TEST(PrintTemplateTest, CarbonEquivalentFields) {
  ExpectFields({
      {"#.###", 0, "0.000"},           {"##.###", 0, " 0.000"},
      {"#.###", 0.41575f, "0.416"},    {"##.###", 0.41575f, " 0.416"},
      {"#.###", 0.4366667f, "0.437"},  {"##.###", 0.4366667f, " 0.437"},
      {"#.###", 9.9994f, "9.999"},     {"##.###", 9.9994f, " 9.999"},
      {"#.###", 9.9996f, "%10.000"},   {"##.###", 9.9996f, "10.000"},
      {"#.###", 12.5f, "%12.500"},     {"##.###", 12.5f, "12.500"},
      {"#.###", 100, "%100.000"},      {"##.###", 100, "%100.000"},
      {"#.###", -0.25f, "-.250"},      {"##.###", -0.25f, "-0.250"},
      {"#.###", -1.5f, "%-1.500"},     {"##.###", -1.5f, "-1.500"},
      {"#.###", -10, "%-10.000"},      {"##.###", -10, "%-10.000"},
  });
}

// Literal text around the field is copied as it stands, including the percent sign after it. An
// overflowing value puts its own percent sign where the field starts, so the text after it moves
// right.
TEST(PrintTemplateTest, CarbonEquivalentLines) {
  ExpectFields({
      {"THE CARBON EQUIVELANT IS  #.### %", 0.41575f, "THE CARBON EQUIVELANT IS  0.416 %"},
      {"THE CARBON EQUIVELANT IS  #.### %", 10, "THE CARBON EQUIVELANT IS  %10.000 %"},
      {"THE CARBON EQUIVALENT FOR THIS MATERIAL IS ##.### % ", 0.4366667f,
       "THE CARBON EQUIVALENT FOR THIS MATERIAL IS  0.437 % "},
  });
}

// "##.##" leaves two positions before the point, so 3.5 is padded to " 3.50". 99.996 rounds to
// 100.00 and overflows. In "###%", Percent(10) gives 1000, which is one digit too many, so it
// overflows too, while the "%" of the picture stays a literal after the field.
TEST(PrintTemplateTest, CostReportFields) {
  // In the dollar pictures "$$" gives one dollar sign, placed just before the first digit or the
  // minus sign. The pair also takes a position of its own, so "$$##" holds three digits: 123.456
  // fills it exactly and 1234.5 overflows. In "$$.##" the value -0.05 uses both positions for
  // "-$", so its leading zero drops out.
  ExpectFields({
      {"##.##", 3.5f, " 3.50"},
      {"##.##", 12.5f, "12.50"},
      {"##.##", 0, " 0.00"},
      {"##.##", 0.125f, " 0.13"},
      {"##.##", 99.996f, "%100.00"},
      {"##.##", 123.4f, "%123.40"},
      {"##.##", -5, "-5.00"},
      {"##.##", -0.5f, "-0.50"},
      {"##.##", -12, "%-12.00"},

      {"###%", Percent(0.45f), " 45%"},
      {"###%", Percent(0), "  0%"},
      {"###%", Percent(0.445f), " 45%"},
      {"###%", Percent(0.005f), "  1%"},
      {"###%", Percent(1.5f), "150%"},
      {"###%", Percent(10), "%1000%"},
      {"###%", Percent(-0.45f), "-45%"},
      {"###%", Percent(-1.5f), "%-150%"},

      {"$$##.###", 1.75f, "  $1.750"},
      {"$$##.###", 12.345f, " $12.345"},
      {"$$##.###", 123.456f, "$123.456"},
      {"$$##.###", 0, "  $0.000"},
      {"$$##.###", 0.0005f, "  $0.001"},
      {"$$##.###", -2.5f, " -$2.500"},
      {"$$##.###", 1234.5f, "%$1234.500"},

      {"### CFH", 40, " 40 CFH"},
      {"### CFH", 0, "  0 CFH"},
      {"### CFH", 999.5f, "%1000 CFH"},
      {"### CFH", -5, " -5 CFH"},

      {"$$.##", 0.05f, "$0.05"},
      {"$$.##", 1.25f, "$1.25"},
      {"$$.##", 0, "$0.00"},
      {"$$.##", 0.006f, "$0.01"},
      {"$$.##", 9.999f, "%$10.00"},
      {"$$.##", -0.05f, "-$.05"},
      {"$$.##", -1.5f, "%-$1.50"},

      {"$$###.##", 28.571428f, "  $28.57"},
      {"$$###.##", 0, "   $0.00"},
      {"$$###.##", 9999.99f, "$9999.99"},
      {"$$###.##", 9999.995f, "%$10000.00"},
      {"$$###.##", -3.25f, "  -$3.25"},

      {"$$##.##", 0.23529412f, "  $0.24"},
      {"$$##.##", 0, "  $0.00"},
      {"$$##.##", 999.995f, "$999.99"},  // stored as 999.99499...
      {"$$##.##", 1000, "%$1000.00"},
      {"$$##.##", -0.3f, " -$0.30"},
  });
}

// A text field runs from one backslash to the next, both included. That makes the first field here
// 16 wide and the second 14. Longer text is cut on the right, shorter or empty text is padded with
// blanks, and no case expects an overflow mark for text.
TEST(PrintTemplateTest, CostReportTextFields) {
  const char* const picture = "PROCESS                  \\              \\           \\            \\";
  const struct {
    const char* left;
    const char* right;
    const char* expected;
  } cases[] = {
      {"NONE", "NONE", "PROCESS                  NONE                       NONE          "},
      {"", "", "PROCESS                                                           "},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", "PROCESS                  ABCDEFGHIJKLMNOP           ABCDEFGHIJKLMN"},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN", "PROCESS                  ABCDEFGHIJKLMNOP           ABCDEFGHIJKLMN"},
      {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO", "PROCESS                  ABCDEFGHIJKLMNOP           ABCDEFGHIJKLMN"},
  };
  for (const auto& c : cases) {
    const FormattedLine line = FormatUsing(picture, {c.left, c.right});
    EXPECT_FALSE(line.failed) << '"' << c.left << '"';
    EXPECT_EQ(line.text, c.expected) << '"' << c.left << '"';
  }
}

// The report's lines 3 to 22 for the example cost comparison, both procedures side by side.
TEST(PrintTemplateTest, CostReportWorkedPass) {
  // The left and right values are TemplateValues built from either text or numbers, so text lines
  // and numeric lines share one table.
  const struct {
    const char* picture;
    TemplateValue left;
    TemplateValue right;
    const char* expected;
  } lines[] = {
      {"WELDING PROCEDURE NUMBER \\              \\           \\            \\", "NONE", "WPS 2",
       "WELDING PROCEDURE NUMBER NONE                       WPS 2         "},
      {"TYPE OF SHIELDING GAS    \\              \\           \\            \\", "", "ARGON CO2",
       "TYPE OF SHIELDING GAS                               ARGON CO2     "},
      {"DEPOSITION RATE          ##.##  LBS PER HOUR        ##.##  LBS PER HOUR", 3.5f, 8.5f,
       "DEPOSITION RATE           3.50  LBS PER HOUR         8.50  LBS PER HOUR"},
      {"OPERATING FACTOR        ###%                        ###% ", Percent(0.30f), Percent(0.45f),
       "OPERATING FACTOR         30%                         45% "},
      {"ELECTRODE COST         $$##.### PER LB            $$##.### PER LB ", 1.75f, 2.40f,
       "ELECTRODE COST           $1.750 PER LB              $2.400 PER LB "},
      {"DEPOSITION EFFICIENCY   ###%                       ###%  ", Percent(0.65f), Percent(0.85f),
       "DEPOSITION EFFICIENCY    65%                        85%  "},
      {"GAS FLOW RATE IN CFH    ### CFH                    ### CFH  ", 0.0f, 40.0f,
       "GAS FLOW RATE IN CFH      0 CFH                     40 CFH  "},
      {"GAS COST PER CUBIC FT    $$.##                      $$.##  ", 0.0f, 0.05f,
       "GAS COST PER CUBIC FT    $0.00                      $0.05  "},
      {"LABOR COSTS           $$###.## PER LB WELD       $$###.## PER LB WELD", 28.571428f, 7.843137f,
       "LABOR COSTS             $28.57 PER LB WELD          $7.84 PER LB WELD"},
      {"FILLER METAL COST      $$##.### PER LB WELD       $$##.### PER LB WELD", 2.6923077f, 2.8235295f,
       "FILLER METAL COST        $2.692 PER LB WELD         $2.824 PER LB WELD"},
      {"GAS COST               $$##.## PER LB WELD        $$##.## PER LB WELD", 0.0f, 0.23529412f,
       "GAS COST                 $0.00 PER LB WELD          $0.24 PER LB WELD"},
      {" TOTAL COST PER LB.  $$###.##                    $$###.##", 31.263737f, 10.901961f,
       " TOTAL COST PER LB.    $31.26                      $10.90"},
  };
  // Every value here fits its field, so each line is expected whole, with no percent sign, and not
  // failed.
  for (const auto& line : lines) {
    const FormattedLine built = FormatUsing(line.picture, {line.left, line.right});
    EXPECT_FALSE(built.failed) << line.picture;
    EXPECT_EQ(built.text, line.expected) << line.picture;
  }
}

TEST(PrintTemplateTest, WeldMetalFields) {
  ExpectFields({
      {"###.###", 0, "  0.000"},
      {"####.###", 0, "   0.000"},
      {"###.###", 0.125f, "  0.125"},
      {"####.###", Store(Ext(0.125f) * 0.283 * 12), "   0.424"},  // 0.42449998..., below the half
      {"###.###", 0.0625f, "  0.063"},                              // an exact tie goes away from zero
      {"#.###", 0.0625f, "0.063"},
      {"###.###", -0.0625f, " -0.063"},
      {"###.###", Store(Ext(0.26f) * 0.125f), "  0.032"},  // 0.26 is stored as 0.25999999...
      {"###.###", 1000, "%1000.000"},
      {"####.###", 3396, "3396.000"},
      {"###.###", -3, " -3.000"},
      {"####.###", -10.188f, " -10.188"},
      {"###.###", 1687.419f, "%1687.419"},
      {"###.###", 5736.548f, "%5736.548"},
      {"###.###", -58.291f, "-58.291"},  // the minus sign takes the first digit position
      {"###.###", 1359.84f, "%1359.840"},
      {"###.###", 999.9995f, "%1000.000"},
      {"###.###", -99.9996f, "%-100.000"},
      {"###.###", 999.999f, "999.999"},
  });
}

// 2.5 and -2.5 both move away from zero, to 3 and -3, so the rule depends on the magnitude, not
// the sign.
TEST(PrintTemplateTest, RoundsHalvesAwayFromZero) {
  ExpectFields({
      {"#", 2.5f, "3"},
      {"##", -2.5f, "-3"},
      {"###", 0.5f, "  1"},
      {"#.#", 0.25f, "0.3"},
      {"#.#", 0.35f, "0.3"},  // stored as 0.34999999...
      {"##.##", 0.375f, " 0.38"},
  });
}

// An overflowing value has no length limit: the largest float is written with every integer digit
// of its stored value. The smallest denormal is too small for three decimals, so it rounds to zero
// without failing.
TEST(PrintTemplateTest, ValuesBeyondEveryField) {
  ExpectFields({
      {"##.##", std::numeric_limits<Number>::max(), "%340282346638528859811704183484516925440.00"},
      {"#", -3e38f, "%-300000000549775575777803994281145270272"},
      {"#.###", std::numeric_limits<Number>::denorm_min(), "0.000"},
  });
}

// In "#.###" the minus sign of -0.0004 takes the only integer position, so the leading zero goes,
// as with -0.25 in the carbon fields.
TEST(PrintTemplateTest, SignOfValuesThatRoundToZero) {
  ExpectFields({
      {"#.###", -0.0f, "0.000"},        // negative zero is not negative
      {"#.###", -0.0004f, "-.000"},     // a negative value keeps its sign
      {"##.###", -0.0004f, "-0.000"},
      {".##", -0.5f, "%-.50"},          // no position at all for the sign
  });
}

// Whether a character is part of a field depends on its neighbours, and blanks at the end of the
// picture are kept. In "$$$##" the first dollar sign is literal and the other two float before the
// digit. A later field with no value ends the line there, and the line is still not marked failed.
TEST(PrintTemplateTest, PictureCharacters) {
  ExpectFields({
      {"LB.", 1, "LB."},                          // a point joined to no digit position is literal
      {"LB. ##", 7, "LB.  7"},
      {"AT .## EACH", 0.5f, "AT .50 EACH"},      // a point before digit positions starts a field
      {"##.", 12, "12."},                         // a point after digit positions ends the field
      {"$##", 5, "$ 5"},                          // one dollar sign is literal
      {"$$", 5, "$$"},                            // "$$" without digit positions is literal
      {"$$$##", 5, "$  $5"},
      {"X \\ x\\ Y #", 1, "X \\ x\\ Y 1"},       // backslashes not enclosing only blanks are literal
      {"ENDS IN BLANKS #   ", 4, "ENDS IN BLANKS 4   "},
      {"# AND # AND #.", 1, "1 AND "},           // filled left to right; stops at the field without a value
  });
  // A picture with no fields is copied unchanged, point and trailing blank included.
  EXPECT_EQ(FormatUsing("NO FIELDS HERE. ", {}).text, "NO FIELDS HERE. ");
  EXPECT_EQ(FormatUsing("A \\\\ B", {"XYZ"}).text, "A XY B");  // two backslashes: a field of 2
  EXPECT_EQ(FormatUsing("##", {1.0f, 2.0f}).text, " 1");        // values beyond the last field are not used
}

// A case expected to fail: two values, each text or a number, and the partial line FormatUsing is
// expected to return. what names the case in messages.
struct FailureCase {
  const char* what;
  const char* picture;
  TemplateValue first;
  TemplateValue second;
  const char* shown;
};

// A value that cannot go into its field, because it is non-finite or the wrong kind, sets failed.
// If that happens at the first field the expected line is empty, even when literal text comes
// before the field. At a later field the line keeps everything up to that field, earlier values
// and literal text included.
TEST(PrintTemplateTest, StopsAtAValueItCannotFormat) {
  const FailureCase cases[] = {
      {"first value infinite: nothing at all", "THE CARBON EQUIVELANT IS  #.### %", kInfinity, 0.0f, ""},
      {"first value undefined", "THE CROSS SECTIONAL AREA OF THIS WELD IS ###.### SQUARE INCHES", kUndefined,
       0.0f, ""},
      {"first value of two", "LABOR COSTS           $$###.## PER LB WELD       $$###.## PER LB WELD", kInfinity,
       7.84f, ""},
      {"plug welds: the count, then an undefined weight", "THESE ### WILL REQUIRE ###.### POUNDS OF WELD METAL",
       WholeNumber{2}, kUndefined, "THESE   2 WILL REQUIRE "},
      {"second value infinite", "LABOR COSTS           $$###.## PER LB WELD       $$###.## PER LB WELD", 28.57f,
       -kInfinity, "LABOR COSTS             $28.57 PER LB WELD       "},
      {"a text in a numeric field", "AREA ###.###", "TEXT", 0.0f, ""},
      {"a number in a text field", "NAME \\  \\", 1.0f, "TEXT", ""},
      {"a text in a numeric field, second", "NAME \\  \\ AREA ###.###", "ABCD", "TEXT", "NAME ABCD AREA "},
      {"a number in a text field, second", "AREA ###.### NAME \\  \\", 1.0f, 2.0f, "AREA   1.000 NAME "},
  };
  for (const FailureCase& c : cases) {
    const FormattedLine line = FormatUsing(c.picture, {c.first, c.second});
    EXPECT_TRUE(line.failed) << c.what;
    EXPECT_EQ(line.text, c.shown) << c.what;
  }
}

// A non-finite value fails the line only when a field takes it. Beyond the last field it is
// ignored and the line succeeds.
TEST(PrintTemplateTest, NonFiniteValueBeyondTheFieldsIsNotFormatted) {
  const FormattedLine line = FormatUsing("##", {1.0f, kInfinity});
  EXPECT_FALSE(line.failed);
  EXPECT_EQ(line.text, " 1");
}

}  // namespace
