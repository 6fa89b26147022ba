/*
 * Prints each sheet as one job on the default CUPS destination, over libcups's default connection.
 * It looks up the destination and its details, and encodes the sheet as a greyscale PNG at the
 * sheet's own size. It then creates the job and streams the PNG as the job's only document, with
 * print-scaling set to fit. Print returns a reason built from libcups's last error text, and Send
 * writes any nonempty reason to standard error.
 */
#include "platform/devices/cups_printer.h"

#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include <cups/cups.h>

#include "platform/png_file.h"

namespace {

constexpr const char* kTitle = "Document";

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
struct OptionsFree {
  int count = 0;
  void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};

// Reads libcups's last error, so it must run right after the failing call, before another request
// replaces that error.
std::string Why(const char* what) { return std::string(what) + " (" + cupsLastErrorString() + ")"; }

}  // namespace

void CupsPrinter::Send(const PrinterSheet& sheet) {
  std::string problem = Print(sheet);
  if (!problem.empty()) std::cerr << "weldcalc: the page could not be printed: " << problem << '\n';
}

std::string CupsPrinter::Print(const PrinterSheet& sheet) {
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
  if (!dest) return Why("no default printer");
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
  if (!info) return Why("the default printer does not answer");
  const std::vector<std::uint8_t> png = EncodePngGrey(PrinterSheet::kWidth, PrinterSheet::kHeight, sheet.Image());

  cups_option_t* rawOptions = nullptr;
  int optionCount = cupsAddOption("print-scaling", "fit", 0, &rawOptions);
  std::unique_ptr<cups_option_t, OptionsFree> options(rawOptions, OptionsFree{optionCount});

  int job = 0;
  // Statuses up to IPP_STATUS_OK_CONFLICTING are successes; anything greater is an error.
  if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &job, kTitle, optionCount, options.get()) >
      IPP_STATUS_OK_CONFLICTING) {
    return Why("the print job was refused");
  }
  // The reason is taken before the cancel, because the cancel's own request would overwrite
  // libcups's last error.
  auto notAccepted = [&] {
    std::string why = Why("the page was not accepted");
    cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), job);
    return why;
  };
  if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), job, kTitle, "image/png", optionCount,
                            options.get(), 1) != HTTP_STATUS_CONTINUE) {
    return notAccepted();
  }
  // The write's result is checked only after the finish, so the document request is always
  // finished before any cancel.
  bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(png.data()), png.size()) ==
                 HTTP_STATUS_CONTINUE;
  if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING || !written) {
    return notAccepted();
  }
  return {};
}
