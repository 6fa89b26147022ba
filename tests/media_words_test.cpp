// How the words of a print server's "media" option are told apart: the list split at its
// commas, a paper's name from its borderless mark, a tray or media type by the printer's
// own keyword for it.
#include "platform/media_words.h"

#include <gtest/gtest.h>

#include "screen_scenario.h"

namespace {

using Words = std::vector<std::string>;

// One media option and the words it should split into, in order.
struct ListCase {
  const char* name;
  const char* option;
  Words words;
};
void PrintTo(const ListCase& value, std::ostream* out) { *out << value.name; }

class MediaListTest : public ::testing::TestWithParam<ListCase> {};

// The option is split at each comma, blanks around a word are trimmed and empty words are left
// out, so an empty option gives no words.
TEST_P(MediaListTest, WordsInTheirOrder) { EXPECT_EQ(MediaWords(GetParam().option), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    Lists, MediaListTest,
    ::testing::Values(ListCase{"OnePaper", "Letter", {"Letter"}},
                      ListCase{"PaperTrayAndType", "Letter,Tray1,Glossy", {"Letter", "Tray1", "Glossy"}},
                      ListCase{"TrayFirst", "Tray1,Letter", {"Tray1", "Letter"}},
                      ListCase{"BlanksAroundWords", " Letter , Tray1 ", {"Letter", "Tray1"}},
                      ListCase{"EmptyWordsLeftOut", ",Letter,,Tray1,", {"Letter", "Tray1"}},
                      ListCase{"Nothing", "", {}}),
    CaseName());

// A paper name, the part of it that should be left to give the size, and whether it should be
// marked borderless.
struct NameCase {
  const char* name;
  const char* paperName;
  const char* paper;  // what gives the size
  bool borderless;
};
void PrintTo(const NameCase& value, std::ostream* out) { *out << value.name; }

class BorderlessMarkTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(BorderlessMarkTest, PaperAndMark) {
  // A Fullbleed or Borderless suffix after a dot, in any case, is cut off and sets the mark; a
  // standard name keeps its whole text and is marked when _borderless or -fullbleed stands as a
  // part of its own; a suffix with nothing before it stays unmarked.
  PaperName split = SplitBorderless(GetParam().paperName);
  EXPECT_EQ(split.paper, GetParam().paper);
  EXPECT_EQ(split.borderless, GetParam().borderless);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BorderlessMarkTest,
    ::testing::Values(NameCase{"PageSize", "Letter", "Letter", false},
                      NameCase{"PageSizeFullbleed", "Letter.Fullbleed", "Letter", true},
                      NameCase{"PageSizeBorderlessAnyCase", "a4.BORDERLESS", "a4", true},
                      NameCase{"StandardNameAsLibcupsListsIt", "na_letter_8.5x11in_borderless",
                               "na_letter_8.5x11in_borderless", true},
                      NameCase{"StandardNameTheServerGivesAPageSize", "oe_letter-fullbleed_8.5x11in",
                               "oe_letter-fullbleed_8.5x11in", true},
                      NameCase{"StandardName", "na_letter_8.5x11in", "na_letter_8.5x11in", false},
                      // Other suffixes and dots are the name's own.
                      NameCase{"OtherSuffix", "Letter.Transverse", "Letter.Transverse", false},
                      NameCase{"CustomSize", "Custom.8.5x11in", "Custom.8.5x11in", false},
                      NameCase{"MarkWithinAWord", "oe_fullbleeding_8x10in", "oe_fullbleeding_8x10in", false},
                      NameCase{"MarkAlone", ".Fullbleed", ".Fullbleed", false}),
    CaseName());

// A word from the option, the printer's values to look in, and the value the word should name.
struct ValueCase {
  const char* name;
  const char* word;
  Words values;
  const char* named;  // nullptr: none
};
void PrintTo(const ValueCase& value, std::ostream* out) { *out << value.name; }

class PrinterValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(PrinterValueTest, ValueTheWordNames) {
  std::optional<std::string> named = ValueNamed(GetParam().word, GetParam().values);
  if (GetParam().named) {
    EXPECT_EQ(named, std::optional<std::string>(GetParam().named));
  } else {
    // The message is built only when the expectation fails, which is when a value came back, so
    // *named is read only then.
    EXPECT_EQ(named, std::nullopt) << *named;
  }
}

// Values as a printer might list them for trays and for media types, shared by the cases below.
const Words kTrays{"auto", "tray-1", "tray-2"};
const Words kTypes{"stationery", "photographic-glossy", "stationery-letterhead"};

// A word matches a value in any case and with its hyphens left out, as Tray1 for tray-1, or
// matches the part after a type's family; an exact value wins over a family match, and a word
// inside a longer part, as Letter in letterhead, does not match.
INSTANTIATE_TEST_SUITE_P(
    Values, PrinterValueTest,
    ::testing::Values(ValueCase{"Keyword", "tray-2", kTrays, "tray-2"},
                      ValueCase{"DescriptionsName", "Tray1", kTrays, "tray-1"},
                      ValueCase{"AnyCase", "TRAY-1", kTrays, "tray-1"},
                      ValueCase{"TrayThePrinterLacks", "Tray9", kTrays, nullptr},
                      ValueCase{"TypeWithoutItsFamily", "Glossy", kTypes, "photographic-glossy"},
                      ValueCase{"TypeWithoutItsFamilyAnyCase", "letterhead", kTypes, "stationery-letterhead"},
                      ValueCase{"TheValueItselfFirst", "Glossy", {"photographic-glossy", "glossy"}, "glossy"},
                      ValueCase{"PartOfAWord", "Letter", kTypes, nullptr},
                      // A description's own name for a tray is not the keyword the server gives it.
                      ValueCase{"OwnNameForAStandardTray", "Upper", {"top", "bottom"}, nullptr},
                      ValueCase{"NoLetters", "-", {"-"}, nullptr}),
    CaseName());

// A word and whether it reads as a tray or media type without any printer's list.
struct KeywordCase {
  const char* name;
  const char* word;
  bool reads;
};
void PrintTo(const KeywordCase& value, std::ostream* out) { *out << value.name; }

class StandardKeywordTest : public ::testing::TestWithParam<KeywordCase> {};

// Accepted: Tray or Roll with a number, a named tray such as ByPassTray, and a media type with or
// without its family; rejected: Tray alone or with a letter, a tray's own name, and any paper
// name.
TEST_P(StandardKeywordTest, ReadsAsATrayOrType) { EXPECT_EQ(ReadsAsTrayOrType(GetParam().word), GetParam().reads); }

INSTANTIATE_TEST_SUITE_P(
    Words, StandardKeywordTest,
    ::testing::Values(KeywordCase{"NumberedTray", "Tray9", true}, KeywordCase{"NumberedTrayKeyword", "tray-20", true},
                      KeywordCase{"NumberedRoll", "Roll 2", true}, KeywordCase{"NamedTray", "ByPassTray", true},
                      KeywordCase{"Type", "photographic-glossy", true},
                      KeywordCase{"TypeWithoutItsFamily", "GLOSSY", true},
                      KeywordCase{"TrayWithoutNumber", "Tray", false}, KeywordCase{"TrayNamedByLetter", "TrayA", false},
                      KeywordCase{"OwnNameOfATray", "Upper", false}, KeywordCase{"Paper", "Letter", false},
                      KeywordCase{"PaperOnlyADriverKnows", "AnsiA", false}, KeywordCase{"NoLetters", "-", false}),
    CaseName());

}  // namespace
