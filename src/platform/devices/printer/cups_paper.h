#pragma once
// The paper a sheet goes on at a CUPS destination, with the printer's margins for it: the
// paper the user chose for the destination (its "media" option, in any spelling the print
// server takes, with a tray and a media type), else the paper the print server prints on by
// default, however that was set.
#include <optional>
#include <string>

#include <cups/cups.h>

struct SheetPaper {
  // The paper and its margins, in hundredths of a millimetre, when it could be found.
  std::optional<cups_size_t> size;
  // The tray and the media type the user chose, as the printer lists them ("tray-1",
  // "photographic-glossy"); empty for the printer's own choice.
  std::string source, type;
  // The user's own words for a paper that could not be found, passed on as they stand, so
  // that the job still goes on it if the print server knows it; else empty.
  std::string unknownMedia;
};

SheetPaper ChoosePaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info);

// Asks for the paper on a job's options and returns their new count: by its size and
// margins, which pick out that very paper among the printer's (several can share a size,
// with and without margins), with the tray and media type chosen, and a name of its size
// that keeps the print server's default paper off the job; else by the user's own words;
// else not at all.
int AddPaperOption(const SheetPaper& paper, int count, cups_option_t** options);
