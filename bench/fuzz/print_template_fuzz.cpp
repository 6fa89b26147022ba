// Fuzzes picture templates with random pictures and values, finite and not.
// Input: one byte holding the number of values (0 to 4, modulo 5); per value a kind byte
// (even: a Number from the next 4 bytes' bit pattern, odd: a text of the next byte's length
// in bytes); the rest is the picture.
// Checks, besides the sanitizers: a line fails exactly when a value that cannot be
// formatted reaches a field, and a failed line holds what the values before it built.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "platform/print_template.h"

namespace {

constexpr std::size_t kMaxValues = 4;

FormattedLine Format(std::string_view picture, std::span<const TemplateValue> v) {
  switch (v.size()) {
    case 0: return FormatUsing(picture, {});
    case 1: return FormatUsing(picture, {v[0]});
    case 2: return FormatUsing(picture, {v[0], v[1]});
    case 3: return FormatUsing(picture, {v[0], v[1], v[2]});
    default: return FormatUsing(picture, {v[0], v[1], v[2], v[3]});
  }
}

bool IsNonFinite(const TemplateValue& value) { return value.IsNumber() && !std::isfinite(value.AsNumber()); }

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const std::size_t count = static_cast<std::uint8_t>(input[0]) % (kMaxValues + 1);
  input.remove_prefix(1);

  std::vector<TemplateValue> values;
  for (std::size_t i = 0; i < count; ++i) {
    if (input.empty()) return 0;
    const bool isNumber = static_cast<std::uint8_t>(input[0]) % 2 == 0;
    input.remove_prefix(1);
    if (isNumber) {
      if (input.size() < sizeof(Number)) return 0;
      Number number;
      std::memcpy(&number, input.data(), sizeof number);
      input.remove_prefix(sizeof number);
      values.emplace_back(number);
    } else {
      if (input.empty()) return 0;
      const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(input[0]), input.size() - 1);
      values.emplace_back(input.substr(1, length));
      input.remove_prefix(1 + length);
    }
  }
  const std::string_view picture = input;
  const FormattedLine line = Format(picture, values);

  // The same values with every non-finite Number made finite: only a value of the wrong kind
  // can make this line fail.
  std::vector<TemplateValue> finite = values;
  for (TemplateValue& value : finite) {
    if (IsNonFinite(value)) value = TemplateValue(Number{0});
  }
  const FormattedLine finiteLine = Format(picture, finite);
  if (finiteLine.failed) {
    Check(line.failed);
    return 0;
  }

  // Every field writes at least one character, so the values that reach a field are the
  // shortest prefix that builds the whole line.
  std::size_t used = 0;
  while (Format(picture, std::span(finite).first(used)).text != finiteLine.text) ++used;
  std::size_t firstNonFinite = 0;
  while (firstNonFinite < used && !IsNonFinite(values[firstNonFinite])) ++firstNonFinite;

  const bool nonFiniteReachedAField = firstNonFinite < used;
  Check(line.failed == nonFiniteReachedAField);
  if (!line.failed) {
    Check(line.text == finiteLine.text);
  } else if (firstNonFinite == 0) {
    Check(line.text.empty());
  } else {
    Check(line.text == Format(picture, std::span(finite).first(firstNonFinite)).text);
  }
  return 0;
}
