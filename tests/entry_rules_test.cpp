// Typed entry: keys in, the text kept and the value it gives out.
#include "platform/entry_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/key_buffer.h"

namespace {

// Gives the editor the keys of a byte stream as the keyboard buffer splits it: a 0 byte and
// the next one form one key without a character code.
void Type(EntryEditor& editor, std::string_view bytes) {
  // The loop treats an empty string from TryTake as the end of the keys, so every key pushed here
  // reaches Apply in the order the buffer splits it.
  KeyBuffer keys(KeyBuffer::WhenEmpty::Stop);
  keys.PushBytes(bytes);
  for (std::string key = keys.TryTake(); !key.empty(); key = keys.TryTake()) editor.Apply(key);
}

// Each call builds a fresh editor, so no text or quote state carries from one case to the next. It
// returns the kept text, not the value; callers convert that text themselves.
std::string Typed(EntryType type, std::string_view bytes) {
  EntryEditor editor(type);
  Type(editor, bytes);
  return editor.Typed();
}

// One table row: what labels the failure through SCOPED_TRACE, keys are the raw bytes typed, typed
// is the text the editor must keep, and value is what the matching FromEntry function must give
// for that kept text.
template <typename Value>
struct EntryCase {
  const char* what;
  std::string keys;
  std::string typed;
  Value value;
};

using NumberCase = EntryCase<Number>;
using WholeCase = EntryCase<WholeNumber>;
using TextCase = EntryCase<TextValue>;

TEST(NumberEntry, KeysGiveTextAndValue) {
  const std::vector<NumberCase> cases = {
      {"plain decimal", "12.5", "12.5", 12.5f},
      {"empty entry", "", "", 0.0f},
      {"minus alone", "-", "-", 0.0f},
      {"point alone", ".", ".", 0.0f},
      {"minus and point", "-.", "-.", 0.0f},
      {"negative fraction", "-.25", "-.25", -0.25f},
      {"exponent", "1.5E3", "1.5E3", 1500.0f},
      {"exponent in small letter", "1.5e3", "1.5e3", 1500.0f},
      {"negative exponent", "25E-2", "25E-2", 0.25f},
      {"exponent with plus", "2E+2", "2E+2", 200.0f},
      {"exponent letter alone counts the digits before it", "1E", "1E", 1.0f},
      {"exponent sign without digits", "2.5E-", "2.5E-", 2.5f},
      {"exponent needs a digit before it", "E5", "5", 5.0f},
      {"no exponent after a bare point", ".E", ".", 0.0f},
      {"no exponent after a bare minus", "-E1", "-1", -1.0f},
      {"second exponent letter refused", "1E5E", "1E5", 1e5f},
      {"point in the exponent refused", "1E2.5", "1E25", 1e25f},
      {"plus sign refused", "+5", "5", 5.0f},
      {"blank refused", " 5 ", "5", 5.0f},
      {"Tab refused", "\t5", "5", 5.0f},
      {"letter refused", "1A2", "12", 12.0f},
      {"comma refused", "1,5", "15", 15.0f},
      {"control code refused", "\x01" "3", "3", 3.0f},
      {"second point refused", "1.2.3", "1.23", 1.23f},
      {"leading 0 before a digit refused", "05", "0", 0.0f},
      {"leading 0 before the point", "05.5", "0.5", 0.5f},
      {"leading 0 after the minus", "-05", "-0", 0.0f},
      {"leading 0 before the exponent refused", "0E5", "0", 0.0f},
      {"zero with point takes an exponent", "0.E5", "0.E5", 0.0f},
      {"eight digits with a point", "1234.5678", "1234.5678", 1234.5678f},
      {"ninth digit with a point refused", "1234.56789", "1234.5678", 1234.5678f},
      {"a leading 0 counts among the eight", "0.12345678", "0.1234567", 0.1234567f},
      {"eight digits after a bare point", ".12345678", ".12345678", .12345678f},
      {"point after nine digits refused", "123456789.", "123456789", 123456789.0f},
      {"exponent digits do not count", "1.2345678E10", "1.2345678E10", 1.2345678E10f},
      {"largest power of ten", "1E38", "1E38", 1e38f},
      {"exponent beyond the range refused", "1E39", "1E3", 1000.0f},
      {"mantissa over the range refused", "3.5E38", "3.5E3", 3500.0f},
      {"negative over the range refused", "-3.5E38", "-3.5E3", -3500.0f},
      {"too many digits refused",
       std::string(39, '9'), std::string(38, '9'), 99999999999999999999999999999999999999.0f},
      // The largest value below half way to the first one out of range, and the tie above it.
      {"rounds down to the largest Number", "340282356779733661637539395458142568447",
       "340282356779733661637539395458142568447", std::numeric_limits<Number>::max()},
      {"a tie rounds out of range", "340282356779733661637539395458142568448",
       "34028235677973366163753939545814256844", 34028235677973366163753939545814256844.0f},
      {"below the smallest Number gives 0", "1E-50", "1E-50", 0.0f},
      // One above half way between two Numbers: rounding through a double lands on the
      // half way point and then on the even neighbour below.
      {"rounded once from the exact text", "18014399583223809", "18014399583223809",
       18014400656965632.0f},
      {"hexadecimal", "&H1F", "&H1F", 31.0f},
      {"hexadecimal in small letters", "&h1f", "&h1f", 31.0f},
      {"octal", "&O17", "&O17", 15.0f},
      {"hexadecimal as a 16-bit pattern", "&HFFFF", "&HFFFF", -1.0f},
      {"ampersand alone", "&", "&", 0.0f},
      {"ampersand and letter alone", "&H", "&H", 0.0f},
      {"fifth hexadecimal digit refused", "&H12345", "&H1234", 4660.0f},
      {"no minus before the ampersand", "-&H1", "-1", -1.0f},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The value below is taken from the kept text, not from the keys, so a case checks the
    // editor's filtering and the conversion separately.
    const std::string typed = Typed(EntryType::Number, c.keys);
    EXPECT_EQ(typed, c.typed);
    // EXPECT_EQ compares floats exactly, so each expected value is written as the float literal
    // the text must round to, such as 1234.5678f.
    EXPECT_EQ(NumberFromEntry(typed), c.value);
  }
}

// EXPECT_EQ would count -0.0f equal to 0.0f, so only signbit can catch a minus zero. Here "-1E-50"
// underflows and "-" or "-0" convert to zero, and all four must still come out positive.
TEST(NumberEntry, MinusZeroIsPlainZero) {
  for (const char* typed : {"-0", "-", "-1E-50", "-0.E5"}) {
    SCOPED_TRACE(typed);
    // ASSERT stops the test at the first text the entry rules would not accept, so the sign is
    // only checked on texts the editor could have kept.
    ASSERT_TRUE(IsValidEntry(EntryType::Number, typed));
    EXPECT_FALSE(std::signbit(NumberFromEntry(typed)));
  }
}

// Whole numbers keep to the 16-bit range -32768..32767, and a digit that would leave it is
// refused: "32768" keeps "3276". With &H or &O the digits are a 16-bit pattern, so &H8000 gives
// -32768. Octal takes at most six digits up to 177777 (65535). Thus "&O200000" loses its last 0,
// since 200000 octal is 65536, and keeps "&O20000" = 8192.
TEST(WholeNumberEntry, KeysGiveTextAndValue) {
  const std::vector<WholeCase> cases = {
      {"digits", "123", "123", 123},
      {"empty entry", "", "", 0},
      {"minus alone", "-", "-", 0},
      {"negative", "-3", "-3", -3},
      {"largest", "32767", "32767", 32767},
      {"smallest", "-32768", "-32768", -32768},
      {"digit after 32767 refused", "327679", "32767", 32767},
      {"digit beyond the top refused", "32768", "3276", 3276},
      {"digit beyond the bottom refused", "-32769", "-3276", -3276},
      {"leading 0 before a digit refused", "05", "0", 0},
      {"zero twice refused", "00", "0", 0},
      {"leading 0 after the minus refused", "-05", "-0", 0},
      {"plus sign refused", "+5", "5", 5},
      {"point refused", "1.5", "15", 15},
      {"exponent refused", "1E2", "12", 12},
      {"blank refused", "1 2", "12", 12},
      {"letter refused", "A7", "7", 7},
      {"hexadecimal", "&HD", "&HD", 13},
      {"hexadecimal in small letters", "&hd", "&hd", 13},
      {"all bits set", "&HFFFF", "&HFFFF", -1},
      {"top bit alone", "&H8000", "&H8000", -32768},
      {"largest positive pattern", "&H7FFF", "&H7FFF", 32767},
      {"leading zeros count among the four", "&H00012", "&H0001", 1},
      {"fifth hexadecimal digit refused", "&HFFFF0", "&HFFFF", -1},
      {"letter beyond F refused", "&HG1", "&H1", 1},
      {"octal", "&O17", "&O17", 15},
      {"octal in small letter", "&o17", "&o17", 15},
      {"largest octal", "&O177777", "&O177777", -1},
      {"octal 100000 is the top bit", "&O100000", "&O100000", -32768},
      {"octal over 65535 refused", "&O200000", "&O20000", 8192},
      {"seventh octal digit refused", "&O0000017", "&O000001", 1},
      {"8 is no octal digit", "&O8", "&O", 0},
      {"ampersand alone", "&", "&", 0},
      {"ampersand and H alone", "&H", "&H", 0},
      {"ampersand and O alone", "&o", "&o", 0},
      {"digits need the letter", "&17", "&", 0},
      {"other letters refused", "&X", "&", 0},
      {"nothing before the ampersand", "1&H1", "11", 11},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // As with Number, a wrong kept text is reported and its value is still checked, because EXPECT
    // does not stop the loop.
    const std::string typed = Typed(EntryType::WholeNumber, c.keys);
    EXPECT_EQ(typed, c.typed);
    EXPECT_EQ(WholeNumberFromEntry(typed), c.value);
  }
}

// A quote is only special as the first character: then commas are kept, everything after the
// closing quote is refused, and TextFromEntry drops the quotes. Tab pads with blanks to the next
// multiple of eight, e.g. from length 2 six blanks reach 8, and from 250 only five blanks fit
// under the 255-character cap. Backspace removes single characters, so it can delete a closing
// quote and let commas in again.
TEST(TextEntry, KeysGiveTextAndValue) {
  const std::vector<TextCase> cases = {
      {"plain", "HELLO", "HELLO", "HELLO"},
      {"empty entry", "", "", ""},
      {"blanks kept", " yes ", " yes ", " yes "},
      {"comma refused", "A,B", "AB", "AB"},
      {"quoted text keeps its comma", "\"A,B\"", "\"A,B\"", "A,B"},
      {"two quotes alone", "\"\"", "\"\"", ""},
      {"quoted blanks kept", "\" Y \"", "\" Y \"", " Y "},
      {"nothing after the closing quote", "\"YES\"X, \t", "\"YES\"", "YES"},
      {"unclosed quote", "\"abc", "\"abc", "abc"},
      {"quotes inside a text are ordinary", "A\"B,C\"", "A\"BC\"", "A\"BC\""},
      {"a blank before the quote", " \"N\"", " \"N\"", " \"N\""},
      {"control codes stored", "\x01\x1b\x7f", "\x01\x1b\x7f", "\x01\x1b\x7f"},
      {"code page bytes stored", "\xe6\xfd", "\xe6\xfd", "\xe6\xfd"},
      {"line feed and codes 11, 12, 28 to 31 ignored", "\n\v\f\x1c\x1d\x1e\x1f" "A", "A", "A"},
      {"keys without a character code ignored", std::string("\0H\0KA\0;", 7), "A", "A"},
      {"bell not stored", "A\aB", "AB", "AB"},
      {"Backspace deletes the last character", "AB\bC", "AC", "AC"},
      {"Backspace on an empty entry", "\b\bA", "A", "A"},
      {"Backspace reopens a quoted text", "\"A\"\b,B", "\"A,B", "A,B"},
      {"Tab to the eighth character", "AB\t", "AB      ", "AB      "},
      {"Tab on an empty entry", "\t", "        ", "        "},
      {"Tab at a multiple of eight", "ABCDEFGH\tI", "ABCDEFGH        I", "ABCDEFGH        I"},
      {"Backspace takes one blank of a Tab", "\t\b", "       ", "       "},
      {"Tab inside quotes", "\"A\t\"", "\"A      \"", "A      "},
      {"at most 255 characters", std::string(300, 'x'), std::string(255, 'x'), std::string(255, 'x')},
      {"Tab stops at 255 characters", std::string(250, 'x') + "\t",
       std::string(250, 'x') + "     ", std::string(250, 'x') + "     "},
      {"Tab refused at 255 characters", std::string(255, 'x') + "\t", std::string(255, 'x'),
       std::string(255, 'x')},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string typed = Typed(EntryType::Text, c.keys);
    EXPECT_EQ(typed, c.typed);
    EXPECT_EQ(TextFromEntry(typed), c.value);
  }
}

// Apply returns a step whose kind tells how the key was handled and whose echo is the text to show
// for it. Only appended keys echo anything, and Tab echoes exactly the blanks it added: after
// "ABC" five blanks reach column 8.
TEST(EntryEditor, EachKeyReportsWhatItDid) {
  using Kind = EntryStep::Kind;
  struct StepCase {
    const char* what;
    EntryType type;
    // These pass through the same KeyBuffer splitting as the other tests.
    std::string before;  // keys typed first
    std::string key;
    Kind kind;
    std::string echo;
    // The kept text after the key, which shows that Done, Bell, Ignored and Refused leave it
    // unchanged.
    std::string typedAfter;
  };
  const std::vector<StepCase> cases = {
      {"a character", EntryType::Text, "", "A", Kind::Appended, "A", "A"},
      {"Tab echoes its blanks", EntryType::Text, "ABC", "\t", Kind::Appended, "     ", "ABC     "},
      {"Enter", EntryType::Text, "AB", "\r", Kind::Done, "", "AB"},
      {"Backspace", EntryType::Text, "AB", "\b", Kind::Erased, "", "A"},
      {"Backspace on nothing", EntryType::Text, "", "\b", Kind::Ignored, "", ""},
      {"bell", EntryType::Text, "A", "\a", Kind::Bell, "", "A"},
      {"line feed", EntryType::Text, "A", "\n", Kind::Ignored, "", "A"},
      {"code 30", EntryType::Text, "A", "\x1e", Kind::Ignored, "", "A"},
      {"an arrow key", EntryType::Text, "A", std::string("\0K", 2), Kind::Ignored, "", "A"},
      {"a lone 0 byte", EntryType::Text, "A", std::string("\0", 1), Kind::Ignored, "", "A"},
      {"a comma outside quotes", EntryType::Text, "A", ",", Kind::Refused, "", "A"},
      {"a 256th character", EntryType::Text, std::string(255, 'x'), "y", Kind::Refused, "",
       std::string(255, 'x')},
      {"Tab in a number", EntryType::Number, "1", "\t", Kind::Refused, "", "1"},
      {"a digit past 32767", EntryType::WholeNumber, "32767", "0", Kind::Refused, "", "32767"},
      {"Enter in an incomplete number", EntryType::Number, "1E-", "\r", Kind::Done, "", "1E-"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    EntryEditor editor(c.type);
    Type(editor, c.before);
    // The key goes straight to Apply and skips KeyBuffer, so a two-byte arrow key and a lone 0
    // byte each arrive as one key.
    const EntryStep step = editor.Apply(c.key);
    EXPECT_EQ(step.kind, c.kind);
    EXPECT_EQ(step.echo, c.echo);
    EXPECT_EQ(editor.Typed(), c.typedAfter);
  }
}

// The exponent zeros keep the value at 1, and exponent digits do not count among the eight digits.
// Thus only the length separates the two Number texts: 3 + 253 = 256 characters is invalid and 3 +
// 252 = 255 is valid.
TEST(IsValidEntry, LongerThan255IsInvalidForEveryType) {
  EXPECT_FALSE(IsValidEntry(EntryType::Text, std::string(256, 'x')));
  EXPECT_FALSE(IsValidEntry(EntryType::Number, "1E-" + std::string(253, '0')));
  EXPECT_TRUE(IsValidEntry(EntryType::Number, "1E-" + std::string(252, '0')));
}

}  // namespace
