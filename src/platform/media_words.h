#pragma once
// The words of a print server's "media" option, which names a paper, a tray and a media
// type in any order, separated by commas ("Letter,Tray1,Glossy"), and how each is told apart.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The option's words, in their order, blanks around them dropped.
std::vector<std::string> MediaWords(std::string_view option);

// A paper's name split from the mark that asks for the paper without margins. The print
// server's marks, in any case: ".Fullbleed" or ".Borderless" after a page size of the
// printer's description ("Letter.Fullbleed"), "-fullbleed" inside the standard name it gives
// such a page size ("oe_letter-fullbleed_8.5x11in"), "_borderless" after a standard name as
// libcups lists the printer's papers ("na_letter_8.5x11in_borderless").
struct PaperName {
  std::string paper;  // the name that gives the paper's size ("Letter" of "Letter.Fullbleed")
  bool borderless = false;
};
PaperName SplitBorderless(std::string_view name);

// The value among a printer's `values` (such as its trays, "tray-1") that `word` names: the
// same but for case and all that is not a letter or a digit ("Tray1"); else the same without
// its standard family ("Glossy" for "photographic-glossy").
std::optional<std::string> ValueNamed(std::string_view word, const std::vector<std::string>& values);

// Whether `word` names a standard tray or media type keyword as ValueNamed matches them
// ("Tray9" for "tray-9", "Glossy" for "photographic-glossy"), whether a printer has it or not.
// A printer's own names that read as none ("Upper") do not.
bool ReadsAsTrayOrType(std::string_view word);
