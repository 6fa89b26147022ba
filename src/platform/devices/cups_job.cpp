#include "platform/devices/cups_job.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <cups/cups.h>

#include "platform/devices/cups_connection.h"
#include "platform/devices/cups_job_fate.h"
#include "platform/devices/cups_paper.h"
#include "platform/png_file.h"
#include "platform/stretched_image.h"

namespace {

constexpr const char* kTitle = "Document";
// The last part of a sheet's time, kept from the job's creation on to settle a job given up.
constexpr double kSettleSeconds = 0.5;
constexpr double kDotsPerInch = 300;
constexpr double kMostDotsASide = 6000;  // A3 at 300 dots an inch; a larger medium gets fewer an inch
constexpr double kHundredthsOfMmPerInch = 2540;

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

// The sheet as a PNG, stretched over the paper's printable area when there is one.
std::vector<std::uint8_t> SheetPng(const PrinterSheet& sheet, const std::optional<cups_size_t>& paper) {
  constexpr ImageSize kSheet{PrinterSheet::kWidth, PrinterSheet::kHeight};
  std::vector<std::uint8_t> image = sheet.Image();
  if (!paper) return EncodePngGrey(kSheet.width, kSheet.height, image);
  const cups_size_t& size = *paper;
  double width = (size.width - size.left - size.right) / kHundredthsOfMmPerInch;
  double height = (size.length - size.top - size.bottom) / kHundredthsOfMmPerInch;
  if (width <= 0 || height <= 0) return EncodePngGrey(kSheet.width, kSheet.height, image);
  double dotsPerInch = std::min(kDotsPerInch, kMostDotsASide / std::max(width, height));
  ImageSize stretched = StretchedSize(width, height, dotsPerInch, kSheet);
  return EncodePngGrey(stretched.width, stretched.height, StretchImage(image, kSheet, stretched));
}

}  // namespace

JobOutcome PrintOnDefaultPrinter(const PrinterSheet& sheet, const std::function<double()>& secondsLeft) {
  using Failure = JobOutcome::Failure;
  CupsConnection http(secondsLeft);
  if (!http.get()) return {http.GaveUp() ? Failure::NoAnswer : Failure::Unreachable, CupsConnection::ServerAddress()};
  // Why a step failed: the wait given up, the connection broken, or the server's answer.
  auto failed = [&](Failure answered) -> JobOutcome {
    if (http.GaveUp()) return {Failure::NoAnswer, {}};
    if (int error = http.Error()) return {Failure::ConnectionLost, std::strerror(error)};
    return {answered, cupsLastErrorString()};
  };

  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!dest) return failed(Failure::NoDefaultPrinter);
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info) return failed(Failure::Refused);
  const SheetPaper paper = ChoosePaper(http.get(), dest.get(), info.get());
  const std::vector<std::uint8_t> png = SheetPng(sheet, paper.size);

  cups_option_t* rawOptions = nullptr;
  int optionCount = cupsAddOption("print-scaling", "fit", 0, &rawOptions);
  // The job goes on the paper the image was shaped for, whatever the server would choose.
  optionCount = AddPaperOption(paper, optionCount, &rawOptions);
  std::unique_ptr<cups_option_t, OptionsFree> options(rawOptions, OptionsFree{optionCount});

  http.KeepInReserve(kSettleSeconds);
  int job = 0;
  if (cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, kTitle, optionCount, options.get()) >
          IPP_STATUS_OK_CONFLICTING ||
      job <= 0) {
    return failed(Failure::Refused);
  }
  bool started = cupsStartDestDocument(http.get(), dest.get(), info.get(), job, kTitle, "image/png", optionCount,
                                       options.get(), 1) == HTTP_STATUS_CONTINUE;
  bool written = started && cupsWriteRequestData(http.get(), reinterpret_cast<const char*>(png.data()), png.size()) ==
                                HTTP_STATUS_CONTINUE;
  // After a lost or given-up connection the status is an earlier request's: only an answer
  // read to its end on an unbroken connection tells that the server took the document.
  bool accepted = written && cupsFinishDestDocument(http.get(), dest.get(), info.get()) <= IPP_STATUS_OK_CONFLICTING &&
                  !http.GaveUp() && !http.Error() && httpGetState(http.get()) == HTTP_STATE_WAITING;
  if (accepted) return {};
  JobOutcome outcome = failed(Failure::Refused);
  // The server drops a document whose upload ends unfinished.
  http.Close();
  switch (SettleJob(*dest, job, secondsLeft)) {
    case JobFate::Printed:
      return {};
    case JobFate::NotPrinted:
      break;
    case JobFate::Unknown:
      outcome.jobLeft = true;
      break;
  }
  return outcome;
}
