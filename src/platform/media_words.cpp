/*
 * Sorts the comma-separated words of a print server's media option into papers, trays and media
 * types. MediaWords cuts the option at commas and trims blanks. SplitBorderless finds the
 * borderless marks in the lower-cased name and cuts only the suffix form off the name as given.
 * ValueNamed and ReadsAsTrayOrType both compare a word by its lower-case letters and digits
 * through FindNamed. FindNamed looks for a value with the same letters first, and only then for
 * one that matches after its standard family prefix is dropped.
 */
#include "platform/media_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string_view text) {
  std::string lower;
  // Each byte is cast to unsigned char before std::tolower, since a negative char is outside what
  // std::tolower accepts.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Only the letters and digits, in lower case: how a description's name ("Tray1") and the
// server's keyword for it ("tray-1") compare.
std::string Letters(std::string_view text) {
  // "Tray-1" and "tray 1" both give "tray1", so punctuation and spacing never decide a match.
  std::string letters;
  for (char c : Lower(text)) {
    if (std::isalnum(static_cast<unsigned char>(c))) letters += c;
  }
  return letters;
}

constexpr std::array<std::string_view, 2> kBorderlessMarks = {"fullbleed", "borderless"};
// Families of standard media types whose members a description names alone ("Glossy").
constexpr std::array<std::string_view, 2> kTypeFamilies = {"photographic-", "stationery-"};

// The standard keywords of trays but the numbered ones (tray-1, roll-1...), and of media types.
constexpr std::string_view kStandardKeywords[] = {
    "alternate", "alternate-roll", "auto", "bottom", "by-pass-tray", "center", "disc", "envelope", "hagaki",
    "large-capacity", "left", "main", "main-roll", "manual", "middle", "photo", "rear", "right", "side", "top",
    "aluminum", "back-print-film", "cardboard", "cardstock", "cd", "continuous", "continuous-long",
    "continuous-short", "corrugated-board", "disc-glossy", "disc-high-gloss", "disc-matte", "disc-satin",
    "disc-semi-gloss", "double-wall", "dry-film", "dvd", "embossing-foil", "end-board", "envelope-archival",
    "envelope-bond", "envelope-coated", "envelope-cotton", "envelope-fine", "envelope-heavyweight", "envelope-inkjet",
    "envelope-lightweight", "envelope-plain", "envelope-preprinted", "envelope-window", "fabric", "fabric-archival",
    "fabric-glossy", "fabric-high-gloss", "fabric-matte", "fabric-semi-gloss", "fabric-waterproof", "film",
    "flexo-base", "flexo-photo-polymer", "flute", "foil", "full-cut-tabs", "glass", "glass-colored", "glass-opaque",
    "glass-surfaced", "glass-textured", "gravure-cylinder", "image-setter-paper", "imaging-cylinder", "labels",
    "labels-colored", "labels-glossy", "labels-high-gloss", "labels-inkjet", "labels-matte", "labels-permanent",
    "labels-satin", "labels-security", "labels-semi-gloss", "laminating-foil", "letterhead", "metal", "metal-glossy",
    "metal-high-gloss", "metal-matte", "metal-satin", "metal-semi-gloss", "mounting-tape", "multi-layer",
    "multi-part-form", "other", "paper", "photographic", "photographic-archival", "photographic-film",
    "photographic-glossy", "photographic-high-gloss", "photographic-matte", "photographic-satin",
    "photographic-semi-gloss", "plastic", "plastic-archival", "plastic-colored", "plastic-glossy",
    "plastic-high-gloss", "plastic-matte", "plastic-satin", "plastic-semi-gloss", "plate", "polyester",
    "pre-cut-tabs", "roll", "screen", "screen-paged", "self-adhesive", "self-adhesive-film", "shrink-foil",
    "single-face", "single-wall", "sleeve", "stationery", "stationery-archival", "stationery-coated",
    "stationery-cotton", "stationery-fine", "stationery-heavyweight", "stationery-heavyweight-coated",
    "stationery-inkjet", "stationery-letterhead", "stationery-lightweight", "stationery-preprinted",
    "stationery-prepunched", "tab-stock", "tractor", "transfer", "transparency", "triple-wall", "wet-film"};
// The numbered trays: tray-1, roll-1 and on.
constexpr std::array<std::string_view, 2> kNumberedTrays = {"tray", "roll"};

// The value among `values` that a word's letters and digits name: the same ones, or the same
// without the value's standard family.
template <typename Values>
auto FindNamed(const std::string& letters, const Values& values) -> decltype(std::begin(values)) {
  // The exact pass runs over all values first, so a printer value "glossy" wins over
  // "photographic-glossy" for the word "Glossy". Within each pass the first value in order wins.
  auto named = std::find_if(std::begin(values), std::end(values),
                            [&](std::string_view value) { return Letters(value) == letters; });
  if (named != std::end(values)) return named;
  // Second pass: "photographic-glossy" with "photographic-" dropped gives "glossy", which the word
  // "Glossy" matches.
  return std::find_if(std::begin(values), std::end(values), [&](std::string_view value) {
    return std::any_of(kTypeFamilies.begin(), kTypeFamilies.end(), [&](std::string_view family) {
      return value.starts_with(family) && Letters(value.substr(family.size())) == letters;
    });
  });
}

}  // namespace

std::vector<std::string> MediaWords(std::string_view option) {
  std::vector<std::string> words;
  while (!option.empty()) {
    // With no comma, find returns npos and the whole rest is the word; the min keeps remove_prefix
    // inside the view when no comma follows. "Letter, Tray1,,Glossy" gives "Letter", "Tray1",
    // "Glossy", with the empty word dropped.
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
  // The name as given is kept unless the suffix form is found; the inner form only sets
  // borderless, since the name with the mark still gives the size.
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
  // A word with no letters or digits ("-") names nothing, rather than matching a value whose
  // letters are empty too.
  if (letters.empty()) return std::nullopt;
  auto named = FindNamed(letters, values);
  if (named == values.end()) return std::nullopt;
  return *named;
}

bool ReadsAsTrayOrType(std::string_view word) {
  const std::string letters = Letters(word);
  if (letters.empty()) return false;
  for (std::string_view tray : kNumberedTrays) {
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // "Tray 12" gives "tray12", which is "tray" followed only by digits, so it is a numbered tray.
    // "tray" alone is not, and falls through to the keyword list.
    if (letters.size() > tray.size() && letters.starts_with(tray) &&
        std::all_of(letters.begin() + tray.size(), letters.end(), digit)) {
      return true;
    }
  }
  // The standard list is searched with family stripping too, so "Glossy" is accepted through
  // "photographic-glossy", while "Upper" matches nothing.
  return FindNamed(letters, kStandardKeywords) != std::end(kStandardKeywords);
}
