#include "platform/media_words.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string_view text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Only the letters and digits, in lower case: how a description's name ("Tray1") and the
// server's keyword for it ("tray-1") compare.
std::string Letters(std::string_view text) {
  std::string letters;
  for (char c : Lower(text)) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  }
  return letters;
}

constexpr std::array<std::string_view, 2> kBorderlessMarks = {"fullbleed", "borderless"};
// Families of standard media types whose members a description names alone ("Glossy").
constexpr std::array<std::string_view, 2> kTypeFamilies = {"photographic-", "stationery-"};

}  // namespace

std::vector<std::string> MediaWords(std::string_view option) {
  std::vector<std::string> words;
  while (!option.empty()) {
    std::string_view word = option.substr(0, option.find(','));
    option.remove_prefix(std::min(option.size(), word.size() + 1));
    while (!word.empty() && IsBlank(word.front())) word.remove_prefix(1);
    while (!word.empty() && IsBlank(word.back())) word.remove_suffix(1);
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

PaperName SplitBorderless(std::string_view name) {
  const std::string lower = Lower(name);
  PaperName split{std::string(name), false};
  for (std::string_view mark : kBorderlessMarks) {
    // A description's suffix is cut off: the name before it gives the size.
    if (lower.size() > mark.size() + 1 && lower.ends_with(mark) && lower[lower.size() - mark.size() - 1] == '.') {
      return {std::string(name.substr(0, name.size() - mark.size() - 1)), true};
    }
    // A standard name gives its size with the mark inside.
    for (std::size_t at = lower.find(mark); at != std::string::npos; at = lower.find(mark, at + 1)) {
      std::size_t end = at + mark.size();
      bool wordStarts = at > 0 && (lower[at - 1] == '_' || lower[at - 1] == '-');
      bool wordEnds = end == lower.size() || lower[end] == '_' || lower[end] == '-';
      split.borderless = split.borderless || (wordStarts && wordEnds);
    }
  }
  return split;
}

std::optional<std::string> ValueNamed(std::string_view word, const std::vector<std::string>& values) {
  const std::string letters = Letters(word);
  if (letters.empty()) return std::nullopt;
  for (const std::string& value : values) {
    if (Letters(value) == letters) return value;
  }
  for (const std::string& value : values) {
    for (std::string_view family : kTypeFamilies) {
      if (value.starts_with(family) && Letters(std::string_view(value).substr(family.size())) == letters) return value;
    }
  }
  return std::nullopt;
}
