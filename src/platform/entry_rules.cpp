#include "platform/entry_rules.h"

#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/ascii.h"

namespace {

constexpr std::size_t kMaxEntryLength = 255;
constexpr std::size_t kTabWidth = 8;
constexpr std::size_t kMaxDigitsWithPoint = 8;

// The digit's value in the radix (letters in either case), or -1.
int DigitValue(char c, int radix) {
  int value = -1;
  if (IsDigit(c)) value = c - '0';
  else if (Capital(c) >= 'A' && Capital(c) <= 'F') value = Capital(c) - 'A' + 10;
  return value < radix ? value : -1;
}

// "&", "&H" or "&O" alone, or with up to four hexadecimal or six octal digits; the value,
// at most 65535, is a 16-bit pattern (32768 to 65535 stand for -32768 to -1).
std::optional<WholeNumber> AmpersandValue(std::string_view typed) {
  if (typed.size() == 1) return 0;
  const char letter = Capital(typed[1]);
  if (letter != 'H' && letter != 'O') return std::nullopt;
  const int radix = letter == 'H' ? 16 : 8;
  const std::string_view digits = typed.substr(2);
  if (digits.size() > (radix == 16 ? 4u : 6u)) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int digit = DigitValue(c, radix);
    if (digit < 0) return std::nullopt;
    value = value * radix + static_cast<std::uint32_t>(digit);
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<WholeNumber>(static_cast<std::uint16_t>(value));
}

// The text after an optional leading minus.
std::string_view Unsigned(std::string_view typed) {
  return (!typed.empty() && typed[0] == '-') ? typed.substr(1) : typed;
}

// Minus, digits with at most one point (eight digits at most once a point is typed), then
// "E" (either case) after at least one digit, a sign and digits. Each part may still be
// missing its end ("-", ".", "1E", "1E-"): an entry is tested after every key.
bool IsDecimalNumberText(std::string_view typed) {
  const std::string_view body = Unsigned(typed);
  if (body.size() > 1 && body[0] == '0' && body[1] != '.') return false;
  std::size_t i = typed.size() - body.size();
  std::size_t digits = 0;
  bool point = false;
  for (; i < typed.size(); ++i) {
    if (IsDigit(typed[i])) ++digits;
    else if (typed[i] == '.' && !point) point = true;
    else break;
  }
  if (point && digits > kMaxDigitsWithPoint) return false;
  if (i == typed.size()) return true;
  if (Capital(typed[i]) != 'E' || digits == 0) return false;
  ++i;
  if (i < typed.size() && (typed[i] == '+' || typed[i] == '-')) ++i;
  for (; i < typed.size(); ++i) {
    if (!IsDigit(typed[i])) return false;
  }
  return true;
}

// The value of the complete part of a decimal text ("1E-" counts as "1", "-" and "." as 0),
// rounded once from the exact decimal text to the nearest Number; infinite when too large.
Number DecimalValue(std::string_view typed) {
  // The point is "." whatever locale the program runs in.
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  const std::string text(typed);
  const Number value = strtof_l(text.c_str(), nullptr, cLocale);
  return value + 0.0f;  // a typed "-0" is plain 0: the program has no minus zero
}

std::optional<Number> ParseNumber(std::string_view typed) {
  if (!typed.empty() && typed[0] == '&') {
    const auto whole = AmpersandValue(typed);
    if (!whole) return std::nullopt;
    return static_cast<Number>(*whole);
  }
  if (!IsDecimalNumberText(typed)) return std::nullopt;
  const Number value = DecimalValue(typed);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<WholeNumber> ParseWholeNumber(std::string_view typed) {
  if (!typed.empty() && typed[0] == '&') return AmpersandValue(typed);
  const std::string_view digits = Unsigned(typed);
  const bool negative = digits.size() != typed.size();
  // A 0 stands alone; without leading zeros, six digits are already out of range.
  if ((digits.size() > 1 && digits[0] == '0') || digits.size() > 5) return std::nullopt;
  long value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<WholeNumber>(value);
}

// A text that opens with a double quote ends at the next one and nothing may follow it;
// any other text holds no comma, and its double quotes are ordinary characters.
std::optional<TextValue> ParseText(std::string_view typed) {
  if (typed.empty() || typed[0] != '"') {
    if (typed.find(',') != std::string_view::npos) return std::nullopt;
    return TextValue(typed);
  }
  const std::size_t close = typed.find('"', 1);
  if (close == std::string_view::npos) return TextValue(typed.substr(1));
  if (close + 1 != typed.size()) return std::nullopt;
  return TextValue(typed.substr(1, close - 1));
}

bool IsIgnoredCode(unsigned char code) {
  return code == 0 || code == 10 || code == 11 || code == 12 || (code >= 28 && code <= 31);
}

EntryStep Append(EntryType type, std::string& typed, std::string text) {
  if (text.empty()) return {EntryStep::Kind::Refused, {}};  // a Tab with no room left
  std::string candidate = typed + text;
  if (!IsValidEntry(type, candidate)) return {EntryStep::Kind::Refused, {}};
  typed = std::move(candidate);
  return {EntryStep::Kind::Appended, std::move(text)};
}

}  // namespace

bool IsValidEntry(EntryType type, std::string_view typed) {
  if (typed.size() > kMaxEntryLength) return false;
  switch (type) {
    case EntryType::Number:
      return ParseNumber(typed).has_value();
    case EntryType::WholeNumber:
      return ParseWholeNumber(typed).has_value();
    case EntryType::Text:
      return ParseText(typed).has_value();
  }
  return false;
}

Number NumberFromEntry(std::string_view typed) { return ParseNumber(typed).value_or(0.0f); }

WholeNumber WholeNumberFromEntry(std::string_view typed) { return ParseWholeNumber(typed).value_or(0); }

TextValue TextFromEntry(std::string_view typed) { return ParseText(typed).value_or(TextValue()); }

EntryStep EntryEditor::Apply(std::string_view key) {
  using Kind = EntryStep::Kind;
  // Keys without a character code ("\0" and a code) do nothing in an entry.
  if (key.size() != 1) return {Kind::Ignored, {}};
  const auto code = static_cast<unsigned char>(key[0]);
  switch (code) {
    case '\r':
      return {Kind::Done, {}};
    case '\b':
      if (typed_.empty()) return {Kind::Ignored, {}};
      typed_.pop_back();
      return {Kind::Erased, {}};
    case '\a':
      return {Kind::Bell, {}};
    case '\t': {
      const std::size_t toNextStop = kTabWidth - typed_.size() % kTabWidth;
      const std::size_t room = kMaxEntryLength - typed_.size();
      return Append(type_, typed_, std::string(std::min(toNextStop, room), ' '));
    }
    default:
      if (IsIgnoredCode(code)) return {Kind::Ignored, {}};
      return Append(type_, typed_, std::string(1, static_cast<char>(code)));
  }
}
