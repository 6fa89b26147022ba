#pragma once
// Picture templates: "#" digit positions, "." joined to digits the decimal point,
// "$$" a dollar sign before the first digit, "\  \" text fields, anything else literal.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "platform/numbers.h"

// One value handed to a template: a Number or a text.
class TemplateValue {
 public:
  TemplateValue(Number number) : value_(number) {}
  TemplateValue(WholeNumber whole) : value_(static_cast<Number>(whole)) {}
  TemplateValue(std::string_view text) : value_(text) {}
  TemplateValue(const char* text) : value_(std::string_view(text)) {}
  TemplateValue(const std::string& text) : value_(std::string_view(text)) {}

  bool IsNumber() const { return std::holds_alternative<Number>(value_); }
  Number AsNumber() const { return std::get<Number>(value_); }
  std::string_view AsText() const { return std::get<std::string_view>(value_); }

 private:
  std::variant<Number, std::string_view> value_;
};

using TemplateValues = std::initializer_list<TemplateValue>;

// The line a template builds from its values, filled left to right.
// When a Number is not finite, building stops there: `failed` is set and `text` holds
// what must still be shown before the error (nothing when the first value failed; the
// literal text and the fields already filled when a later one did). A value of the wrong
// kind for its field (a text for digit positions, a Number for a text field) fails the same
// way. The line ends in front of a field left without a value; values beyond the last field
// are not used.
struct FormattedLine {
  std::string text;
  bool failed = false;
};

FormattedLine FormatUsing(std::string_view picture, TemplateValues values);
