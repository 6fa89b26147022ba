#include "platform/devices/cups_paper.h"

#include <strings.h>

#include <cstdlib>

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

// The paper a name stands for: a PWG self-describing name, a legacy IPP name or a PPD page
// size name. The print server takes these in any case ("letter" for "Letter"), where
// libcups's lookups match exactly; those are tried against the papers the printer lists.
std::optional<PaperSize> NamedPaper(const char* name, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  const pwg_media_t* found = pwgMediaForPWG(name);
  if (!found) found = pwgMediaForLegacy(name);
  if (!found) found = pwgMediaForPPD(name);
  if (!found) {
    if (ipp_attribute_t* supported = cupsFindDestSupported(http, dest, info, "media")) {
      for (int i = 0; i < ippGetCount(supported) && !found; ++i) {
        const pwg_media_t* paper = pwgMediaForPWG(ippGetString(supported, i, nullptr));
        if (paper && (SameName(name, paper->pwg) || SameName(name, paper->legacy) || SameName(name, paper->ppd))) {
          found = paper;
        }
      }
    }
  }
  if (!found || found->width <= 0 || found->length <= 0) return std::nullopt;
  return PaperSize{found->width, found->length};
}

// The printer's entry for a paper of that size, with its margins (the bordered one where the
// printer also has the size without margins). Only an entry of that very size will do:
// libcups can also offer a custom size, or a different paper, for a size it does not list.
std::optional<cups_size_t> PrinterPaper(const PaperSize& paper, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  cups_size_t size{};
  if (!cupsGetDestMediaBySize(http, dest, info, paper.width, paper.length, CUPS_MEDIA_FLAGS_DEFAULT, &size) ||
      std::abs(size.width - paper.width) > kSameSize || std::abs(size.length - paper.length) > kSameSize) {
    return std::nullopt;
  }
  return size;
}

// The printer's entry for the paper a name stands for.
std::optional<cups_size_t> PaperNamed(const char* name, http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  std::optional<PaperSize> named = NamedPaper(name, http, dest, info);
  return named ? PrinterPaper(*named, http, dest, info) : std::nullopt;
}

std::optional<int> Integer(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = collection ? ippFindAttribute(collection, name, IPP_TAG_INTEGER) : nullptr;
  if (!attribute) return std::nullopt;
  return ippGetInteger(attribute, 0);
}

ipp_t* Collection(ipp_attribute_t* attribute) { return attribute ? ippGetCollection(attribute, 0) : nullptr; }

// The printer's default paper as it describes it (media-col-default): its size, and its
// margins where given. A page size set by the printer's administrator shows here, while
// the default's name (media-default) can be empty.
std::optional<cups_size_t> DefaultPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  ipp_t* media = Collection(cupsFindDestDefault(http, dest, info, "media-col"));
  ipp_t* size = Collection(media ? ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION) : nullptr);
  std::optional<int> width = Integer(size, "x-dimension"), length = Integer(size, "y-dimension");
  if (!width || !length || *width <= 0 || *length <= 0) {
    ipp_attribute_t* name = cupsFindDestDefault(http, dest, info, "media");
    const char* text = name ? ippGetString(name, 0, nullptr) : nullptr;
    return text ? PaperNamed(text, http, dest, info) : std::nullopt;
  }
  std::optional<int> left = Integer(media, "media-left-margin"), right = Integer(media, "media-right-margin"),
                     top = Integer(media, "media-top-margin"), bottom = Integer(media, "media-bottom-margin");
  if (!left || !right || !top || !bottom) return PrinterPaper({*width, *length}, http, dest, info);
  cups_size_t paper{};
  paper.width = *width;
  paper.length = *length;
  paper.left = *left;
  paper.right = *right;
  paper.top = *top;
  paper.bottom = *bottom;
  return paper;
}

}  // namespace

SheetPaper ChoosePaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
  if (const char* chosen = cupsGetOption("media", dest->num_options, dest->options)) {
    std::optional<cups_size_t> size = PaperNamed(chosen, http, dest, info);
    return {size, size ? "" : chosen};
  }
  return {DefaultPaper(http, dest, info), ""};
}

int AddPaperOption(const SheetPaper& paper, int count, cups_option_t** options) {
  if (const std::optional<cups_size_t>& size = paper.size) {
    auto value = [](const char* name, int hundredths) { return std::string(name) + "=" + std::to_string(hundredths); };
    std::string media = "{media-size={" + value("x-dimension", size->width) + " " + value("y-dimension", size->length) +
                        "} " + value("media-left-margin", size->left) + " " + value("media-right-margin", size->right) +
                        " " + value("media-top-margin", size->top) + " " + value("media-bottom-margin", size->bottom) +
                        "}";
    return cupsAddOption("media-col", media.c_str(), count, options);
  }
  if (!paper.unknownMedia.empty()) return cupsAddOption("media", paper.unknownMedia.c_str(), count, options);
  return count;
}
