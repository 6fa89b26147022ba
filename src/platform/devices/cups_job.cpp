#include "platform/devices/cups_job.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <cups/cups.h>

#include "platform/devices/cups_paper.h"
#include "platform/png_file.h"
#include "platform/stretched_image.h"

namespace {

constexpr const char* kTitle = "Document";
constexpr double kWaitStepSeconds = 0.1;
constexpr double kDotsPerInch = 300;
constexpr double kMostDotsASide = 6000;  // A3 at 300 dots an inch; a larger medium gets fewer an inch
constexpr double kHundredthsOfMmPerInch = 2540;

struct HttpClose {
  void operator()(http_t* http) const { httpClose(http); }
};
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

// The server as libcups reaches it: a socket's path, or host and port.
std::string ServerAddress() {
  std::string server = cupsServer();
  return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

// libcups calls this after each step of waiting for the server: 1 waits on, 0 gives up.
struct Waiting {
  const std::function<double()>& secondsLeft;
  bool gaveUp = false;

  static int Step(http_t*, void* data) {
    auto* waiting = static_cast<Waiting*>(data);
    if (waiting->secondsLeft() > 0) return 1;
    waiting->gaveUp = true;
    return 0;
  }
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
  int connectMs = static_cast<int>(secondsLeft() * 1000);
  if (connectMs <= 0) return {Failure::NoAnswer, {}};
  std::unique_ptr<http_t, HttpClose> http(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr));
  if (!http) return {secondsLeft() > 0 ? Failure::Unreachable : Failure::NoAnswer, ServerAddress()};
  Waiting waiting{secondsLeft};
  httpSetTimeout(http.get(), kWaitStepSeconds, &Waiting::Step, &waiting);
  // Why a step failed: the wait given up, the connection broken, or the server's answer.
  auto failed = [&](Failure answered) -> JobOutcome {
    if (waiting.gaveUp) return {Failure::NoAnswer, {}};
    if (int error = httpError(http.get())) return {Failure::ConnectionLost, std::strerror(error)};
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

  int job = 0;
  if (cupsCreateDestJob(http.get(), dest.get(), info.get(), &job, kTitle, optionCount, options.get()) >
      IPP_STATUS_OK_CONFLICTING) {
    return failed(Failure::Refused);
  }
  auto notAccepted = [&] {
    JobOutcome outcome = failed(Failure::Refused);
    // Only a server that still answers can take the job back.
    if (outcome.failure == Failure::Refused) cupsCancelDestJob(http.get(), dest.get(), job);
    return outcome;
  };
  if (cupsStartDestDocument(http.get(), dest.get(), info.get(), job, kTitle, "image/png", optionCount, options.get(),
                            1) != HTTP_STATUS_CONTINUE) {
    return notAccepted();
  }
  bool written = cupsWriteRequestData(http.get(), reinterpret_cast<const char*>(png.data()), png.size()) ==
                 HTTP_STATUS_CONTINUE;
  if (cupsFinishDestDocument(http.get(), dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING || !written) {
    return notAccepted();
  }
  return {};
}
