#include "platform/print_template.h"

#include <cmath>
#include <cstddef>
#include <optional>

#include "platform/decimal_digits.h"

namespace {

struct NumericField {
  int wholePositions = 0;  // "#" in front of the point, plus one for "$$"
  int decimals = 0;
  bool point = false;
  bool dollar = false;
};

// A field found in a picture: where it stands and what it holds.
struct Field {
  std::size_t start = 0;
  std::size_t length = 0;
  bool isText = false;  // a text field is `length` characters wide
  NumericField number;
};

bool StartsDigits(std::string_view picture, std::size_t at) {
  if (at >= picture.size()) return false;
  if (picture[at] == '#') return true;
  return picture[at] == '.' && at + 1 < picture.size() && picture[at + 1] == '#';
}

std::size_t CountHashes(std::string_view picture, std::size_t at) {
  std::size_t count = 0;
  while (at + count < picture.size() && picture[at + count] == '#') ++count;
  return count;
}

// The field that begins at `at`, if one does. A "." belongs to a field only when it is
// joined to a digit position, and "$$" only when digit positions follow it.
std::optional<Field> FieldAt(std::string_view picture, std::size_t at) {
  if (picture[at] == '\\') {
    std::size_t end = at + 1;
    while (end < picture.size() && picture[end] == ' ') ++end;
    if (end < picture.size() && picture[end] == '\\') return Field{at, end - at + 1, true, {}};
    return std::nullopt;
  }
  Field field{at, 0, false, {}};
  std::size_t next = at;
  if (picture.substr(at, 2) == "$$" && StartsDigits(picture, at + 2)) {
    field.number.dollar = true;
    next += 2;
  } else if (!StartsDigits(picture, at)) {
    return std::nullopt;
  }
  const std::size_t whole = CountHashes(picture, next);
  next += whole;
  if (next < picture.size() && picture[next] == '.') {
    field.number.point = true;
    const std::size_t decimals = CountHashes(picture, next + 1);
    field.number.decimals = static_cast<int>(decimals);
    next += 1 + decimals;
  }
  field.number.wholePositions = static_cast<int>(whole) + (field.number.dollar ? 1 : 0);
  field.length = next - at;
  return field;
}

std::optional<Field> NextField(std::string_view picture, std::size_t from) {
  for (std::size_t at = from; at < picture.size(); ++at) {
    if (std::optional<Field> field = FieldAt(picture, at)) return field;
  }
  return std::nullopt;
}

std::string FormatText(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, width));
  field.resize(width, ' ');
  return field;
}

// Right-aligned in its positions; the sign goes with the value even when it rounds to 0.
std::string FormatNumber(Number value, const NumericField& field) {
  const bool negative = value < 0;
  const DecimalDigits rounded = RoundedToDecimals(ExactDigits(value), field.decimals);
  std::string whole = rounded.WholePart();
  std::string marks;
  if (negative) marks += '-';
  if (field.dollar) marks += '$';

  // Built by appending: GCC 12 warns falsely about operator+ chains on strings at -O3.
  std::string text;
  const int needed = static_cast<int>(whole.size()) + (negative ? 1 : 0);
  if (needed > field.wholePositions) {
    text += '%';
  } else {
    if (whole.empty() && needed < field.wholePositions) whole.assign(1, '0');
    const int used = static_cast<int>(whole.size()) + (negative ? 1 : 0);
    text.assign(static_cast<std::size_t>(field.wholePositions - used), ' ');
  }
  text += marks;
  text += whole;
  if (field.point) {
    text += '.';
    text += rounded.Decimals(field.decimals);
  }
  return text;
}

// A value can fill a field only when it is of the field's kind and, for a number, finite.
bool Fits(const TemplateValue& value, const Field& field) {
  if (field.isText) return !value.IsNumber();
  return value.IsNumber() && std::isfinite(value.AsNumber());
}

}  // namespace

// Fields are filled in order. The line ends in front of the first field left without a
// value, and values beyond the last field are not used.
FormattedLine FormatUsing(std::string_view picture, TemplateValues values) {
  FormattedLine line;
  std::size_t position = 0;
  const TemplateValue* value = values.begin();
  while (true) {
    const std::optional<Field> field = NextField(picture, position);
    const std::size_t literalEnd = field ? field->start : picture.size();
    line.text.append(picture.substr(position, literalEnd - position));
    if (!field || value == values.end()) return line;
    if (!Fits(*value, *field)) {
      // Nothing of the line when the first value fails; what was built when a later one does.
      if (value == values.begin()) line.text.clear();
      line.failed = true;
      return line;
    }
    line.text += field->isText ? FormatText(value->AsText(), field->length) : FormatNumber(value->AsNumber(), field->number);
    position = field->start + field->length;
    ++value;
  }
}
