#include "platform/devices/printer/cups_job.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <cups/cups.h>

#include "platform/devices/printer/cups_connection.h"
#include "platform/devices/printer/cups_job_fate.h"
#include "platform/devices/printer/cups_job_requests.h"
#include "platform/devices/printer/cups_paper.h"
#include "platform/devices/printer/cups_request.h"
#include "platform/png_file.h"
#include "platform/stretched_image.h"

namespace {

constexpr const char* kTitle = "Document";
// The last part of a sheet's time, kept from the job's creation on to settle a job given up,
// is at least this, and at least what a settling can take: a connection and up to three
// answers (find the job, ask its state, cancel it), none quicker than the slowest so far.
constexpr double kLeastSettleSeconds = 0.5;
constexpr double kSettleAnswers = 4;
// The least time the answer to the job's creation is given: the server makes a job at once,
// but answers no sooner than it has answered so far. A job that could not be answered in
// time is not made, so that it is not left behind unsettled.
constexpr double kCreationSeconds = 0.2;
constexpr double kDotsPerInch = 300;
constexpr double kMostDotsASide = 6000;  // A3 at 300 dots an inch; a larger medium gets fewer an inch
constexpr double kHundredthsOfMmPerInch = 2540;

struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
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

JobOutcome PrintOnDefaultPrinter(const PrinterSheet& sheet, const SheetTime& time) {
  using Failure = JobOutcome::Failure;
  CupsConnection http(time.secondsLeft);
  if (!http.get()) return {http.GaveUp() ? Failure::NoAnswer : Failure::Unreachable, CupsConnection::ServerAddress()};
  // Why a step failed: the wait given up, the connection broken, or the server's answer.
  auto failed = [&](Failure answered, const std::string& detail) -> JobOutcome {
    if (http.GaveUp()) return {Failure::NoAnswer, {}};
    if (int error = http.Error()) return {Failure::ConnectionLost, std::strerror(error)};
    return {answered, detail};
  };
  // Why the job's own request was not taken: as above, or no answer came whole.
  auto notTaken = [&](const Answer& answer) {
    if (!answer.Came()) return failed(Failure::ConnectionLost, "no answer");
    return failed(answer.Unauthorized() ? Failure::Unauthorized : Failure::Refused, answer.Reason());
  };
  // Why a lookup of libcups's found nothing: as above, or the server refused it, which the
  // connection's status shows (libcups's own error then names only what it made of that).
  auto notFound = [&](Failure otherwise) {
    const http_status_t status = httpGetStatus(http.get());
    if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) {
      return failed(Failure::Unauthorized, httpStatus(HTTP_STATUS_UNAUTHORIZED));
    }
    if (status >= HTTP_STATUS_BAD_REQUEST) return failed(Failure::Refused, httpStatus(status));
    return failed(otherwise, cupsLastErrorString());
  };

  using Clock = std::chrono::steady_clock;
  const Clock::time_point asked = Clock::now();
  std::unique_ptr<cups_dest_t, DestFree> dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!dest) return notFound(Failure::NoDefaultPrinter);
  const Clock::time_point found = Clock::now();
  std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http.get(), dest.get()));
  if (!info) return notFound(Failure::Refused);
  const std::chrono::duration<double> slowestAnswer = std::max(found - asked, Clock::now() - found);
  const SheetPaper paper = ChoosePaper(http.get(), dest.get(), info.get());
  const std::vector<std::uint8_t> png = SheetPng(sheet, paper.size);

  JobOptions options;
  options.count = cupsAddOption("print-scaling", "fit", 0, &options.values);
  // The job goes on the paper the image was shaped for, whatever the server would choose.
  options.count = AddPaperOption(paper, options.count, &options.values);

  const PrintQueue queue = QueueOf(*dest);
  const std::string uuid = NewJobUuid();
  // The settling's waits, like the creation's, end a step before their time.
  const double settleSeconds = std::max(kLeastSettleSeconds, kSettleAnswers * slowestAnswer.count()) +
                               CupsConnection::kWaitStepSeconds;
  http.KeepInReserve(settleSeconds);
  if (!time.mayCreateJob(settleSeconds + CupsConnection::kWaitStepSeconds +
                         std::max(kCreationSeconds, slowestAnswer.count()))) {
    return {Failure::NoAnswer, {}};
  }
  Answer created = Ask(http, queue, CreateJobRequest(queue, kTitle, options, uuid).get());
  const int job = JobNumber(created);
  // An answer without a job's number: the server made none.
  if (created.Came() && job <= 0) return notTaken(created);
  Answer taken;
  if (job > 0) taken = Ask(http, queue, SendDocumentRequest(queue, job, kTitle, "image/png", options).get(), png);
  if (taken.Successful()) return {};
  JobOutcome outcome = notTaken(job > 0 ? taken : created);
  // The server drops a document whose upload ends unfinished. The settling speaks to it as
  // this connection has learnt to, sparing a challenge or an upgrade.
  const ServerTerms terms = http.Terms();
  http.Close();
  outcome.job = SettleJob(queue, job, uuid, time.secondsLeft, terms);
  if (outcome.job.fate == JobFate::Printed) return {};
  return outcome;
}
