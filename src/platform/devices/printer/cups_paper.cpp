#include "platform/devices/printer/cups_paper.h"

#include <strings.h>

#include <cstdlib>
#include <vector>

#include "platform/media_words.h"

namespace {

// A paper's size in hundredths of a millimetre, always upright (width below length).
struct PaperSize {
  int width = 0;
  int length = 0;
};

// A name's size and the printer's own figures for it differ by rounding (A4 is 21000 by
// 29700, a description in points gives 20990 by 29704); a different paper differs by more.
constexpr int kSameSize = 100;

bool SameName(const char* name, const char* known) { return known && strcasecmp(name, known) == 0; }

// The values a printer lists for an attribute ("media-source": its trays).
std::vector<std::string> Supported(const char* attribute, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  std::vector<std::string> values;
  if (ipp_attribute_t* supported = cupsFindDestSupported(http, dest, info, attribute)) {
    for (int i = 0; i < ippGetCount(supported); ++i) {
      if (const char* value = ippGetString(supported, i, nullptr)) values.emplace_back(value);
    }
  }
  return values;
}

// The paper a name stands for: a PWG self-describing name, a legacy IPP name or a PPD page
// size name. The print server takes these in any case ("letter" for "Letter"), where
// libcups's lookups match exactly; those are tried against the papers the printer lists.
std::optional<PaperSize> NamedPaper(const char* name, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  const pwg_media_t* found = pwgMediaForPWG(name);
  if (!found) found = pwgMediaForLegacy(name);
  if (!found) found = pwgMediaForPPD(name);
  if (!found) {
    for (const std::string& supported : Supported("media", http, dest, info)) {
      const pwg_media_t* paper = pwgMediaForPWG(supported.c_str());
      if (paper && (SameName(name, paper->pwg) || SameName(name, paper->legacy) || SameName(name, paper->ppd))) {
        found = paper;
        break;
      }
    }
  }
  if (!found || found->width <= 0 || found->length <= 0) return std::nullopt;
  return PaperSize{found->width, found->length};
}

bool SameSize(const cups_size_t& size, const PaperSize& paper) {
  return std::abs(size.width - paper.width) <= kSameSize && std::abs(size.length - paper.length) <= kSameSize;
}

bool HasMargins(const cups_size_t& size) { return size.left || size.right || size.top || size.bottom; }

// The printer's entry for a paper of that size, with its margins: the bordered one where the
// printer also has the size without margins, unless the paper is to be `borderless`; where
// the printer has the size only with margins, that entry all the same. Only an entry of that
// very size will do: libcups can also offer a custom size, or a different paper, for a size
// it does not list.
std::optional<cups_size_t> PrinterPaper(const PaperSize& paper, bool borderless, http_t* http, cups_dest_t* dest,
                                        cups_dinfo_t* info) {
  cups_size_t size{};
  if (borderless && cupsGetDestMediaBySize(http, dest, info, paper.width, paper.length, CUPS_MEDIA_FLAGS_BORDERLESS,
                                           &size) &&
      SameSize(size, paper) && !HasMargins(size)) {
    return size;
  }
  if (!cupsGetDestMediaBySize(http, dest, info, paper.width, paper.length, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
      !SameSize(size, paper)) {
    return std::nullopt;
  }
  return size;
}

// The printer's entry for the paper a name stands for, with or without margins as it asks.
std::optional<cups_size_t> PaperNamed(const std::string& name, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  PaperName split = SplitBorderless(name);
  std::optional<PaperSize> named = NamedPaper(split.paper.c_str(), http, dest, info);
  return named ? PrinterPaper(*named, split.borderless, http, dest, info) : std::nullopt;
}

std::optional<int> Integer(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = collection ? ippFindAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
  if (!attribute) return std::nullopt;
  return ippGetInteger(attribute, 0);
}

ipp_t* Collection(ipp_attribute_t* attribute) { return attribute ? ippGetCollection(attribute, 0) : nullptr; }

// The printer's default paper as its description gives it (media-col-default): its size, and
// its margins where given. A page size set by the printer's administrator shows here, while
// the default's name can be empty.
std::optional<cups_size_t> DescribedDefault(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  ipp_t* media = Collection(cupsFindDestDefault(http, dest, info, "media-col"));
  ipp_t* size = Collection(media ? ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr);
  std::optional<int> width = Integer(size, "x-dimension"), length = Integer(size, "y-dimension");
  if (!width || !length || *width <= 0 || *length <= 0) return std::nullopt;
  std::optional<int> left = Integer(media, "media-left-margin"), right = Integer(media, "media-right-margin"),
                     top = Integer(media, "media-top-margin"), bottom = Integer(media, "media-bottom-margin");
  if (!left || !right || !top || !bottom) return PrinterPaper({*width, *length}, false, http, dest, info);
  cups_size_t paper{};
  paper.width = *width;
  paper.length = *length;
  paper.left = *left;
  paper.right = *right;
  paper.top = *top;
  paper.bottom = *bottom;
  return paper;
}

// The paper the print server prints on for a job that names none: it adds the default's name
// (media-default) to such a job, an administrator's (lpadmin -o media-default=Legal) first.
// The description's default (media-col-default) keeps the driver's through such a change: it
// gives the margins for a name of its very size, and the paper where no name gives one.
std::optional<cups_size_t> DefaultPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  std::optional<cups_size_t> described = DescribedDefault(http, dest, info);
  ipp_attribute_t* name = cupsFindDestDefault(http, dest, info, "media");
  const char* text = name ? ippGetString(name, 0, nullptr) : nullptr;
  std::optional<cups_size_t> named = text ? PaperNamed(text, http, dest, info) : std::nullopt;
  if (named && !(described && SameSize(*described, {named->width, named->length}))) return named;
  return described ? described : named;
}

}  // namespace

SheetPaper ChoosePaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  const char* chosen = cupsGetOption("media", dest->num_options, dest->options);
  if (!chosen) return {DefaultPaper(http, dest, info), "", "", ""};
  // The first word that names a paper the printer has gives the paper; a tray or a media
  // type goes with it, if the printer has it.
  const std::vector<std::string> sources = Supported("media-source", http, dest, info);
  const std::vector<std::string> types = Supported("media-type", http, dest, info);
  SheetPaper paper;
  bool unknownWord = false;
  for (const std::string& word : MediaWords(chosen)) {
    if (!paper.size) {
      paper.size = PaperNamed(word, http, dest, info);
      if (paper.size) continue;
    }
    if (std::optional<std::string> source = ValueNamed(word, sources); source && paper.source.empty()) {
      paper.source = *source;
    } else if (std::optional<std::string> type = ValueNamed(word, types); type && paper.type.empty()) {
      paper.type = *type;
    } else if (!ReadsAsTrayOrType(word)) {
      unknownWord = true;
    }
  }
  // Without a paper found, a word that names nothing the printer lists, nor a tray or a media
  // type it lacks, may be a paper that only its driver knows.
  if (!paper.size && unknownWord) return {std::nullopt, "", "", chosen};
  if (!paper.size) paper.size = DefaultPaper(http, dest, info);
  return paper;
}

int AddPaperOption(const SheetPaper& paper, int count, cups_option_t** options) {
  std::string members;
  auto add = [&](const std::string& name, const std::string& value) {
    members += (members.empty() ? "" : " ") + name + "=" + value;
  };
  if (const std::optional<cups_size_t>& size = paper.size) {
    add("media-size", "{x-dimension=" + std::to_string(size->width) + " y-dimension=" + std::to_string(size->length) +
                          "}");
    add("media-left-margin", std::to_string(size->left));
    add("media-right-margin", std::to_string(size->right));
    add("media-top-margin", std::to_string(size->top));
    add("media-bottom-margin", std::to_string(size->bottom));
  }
  if (!paper.source.empty()) add("media-source", paper.source);
  if (!paper.type.empty()) add("media-type", paper.type);
  if (paper.size) {
    // A job without "media" gets the administrator's default paper by that name from the
    // print server, and a name wins over media-col there; a name of the size alone, which
    // names none of the printer's papers, leaves the choice to media-col.
    char name[IPP_MAX_NAME];
    if (pwgFormatSizeName(name, sizeof name, "custom", "sheet", paper.size->width, paper.size->length, nullptr)) {
      count = cupsAddOption("media", name, count, options);
    }
  }
  if (!members.empty()) return cupsAddOption("media-col", ("{" + members + "}").c_str(), count, options);
  if (!paper.unknownMedia.empty()) return cupsAddOption("media", paper.unknownMedia.c_str(), count, options);
  return count;
}
