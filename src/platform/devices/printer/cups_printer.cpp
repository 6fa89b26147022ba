#include "platform/devices/printer/cups_printer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>

#include <cups/cups.h>

#include "platform/devices/printer/cups_job.h"

namespace {

using Moment = std::chrono::steady_clock::time_point;
using Seconds = std::chrono::duration<double>;

Moment Now() { return std::chrono::steady_clock::now(); }
Moment After(double seconds) { return Now() + std::chrono::duration_cast<Moment::duration>(Seconds(seconds)); }

std::string Whole(double seconds) { return std::to_string(static_cast<int>(seconds)); }

const std::string kLateAtTheEnd =
    "the print server did not answer within " + Whole(CupsPrinter::kEndSeconds) + " s of the program's end";

// Why a sheet did not get through, as its line on standard error says it; `ending`: the
// end's bound ran out rather than the sheet's.
std::string Cause(const JobOutcome& outcome, bool ending) {
  using Failure = JobOutcome::Failure;
  switch (outcome.failure) {
    case Failure::None:
      break;
    case Failure::Unreachable:
      return "cannot reach the print server at " + outcome.detail;
    case Failure::NoDefaultPrinter:
      return "no default printer (" + outcome.detail + ")";
    case Failure::Refused:
      return "the print server refused the job (" + outcome.detail + ")";
    case Failure::Unauthorized:
      return "the print server wants a password or other credentials, which the program does not give (" +
             outcome.detail + ")";
    case Failure::NoAnswer:
      return ending ? kLateAtTheEnd
                    : "the print server did not answer within " + Whole(CupsPrinter::kSheetSeconds) + " s";
    case Failure::ConnectionLost:
      return "the connection to the print server was lost (" + outcome.detail + ")";
  }
  return {};
}

void Report(const std::string& cause) { std::cerr << "weldcalc: the page could not be printed: " + cause + "\n"; }

// A job given up that the server could not be asked about, or refused to tell about or to
// cancel, may still print, or wait there.
void ReportUnsettled(const std::string& cause, const SettledJob& job = {JobFate::Unknown}) {
  std::string unsettled = "could not be asked what became of the job";
  if (job.fate == JobFate::QuestionRefused) unsettled = "refused to say what became of the job (" + job.refusal + ")";
  if (job.fate == JobFate::CancelRefused) unsettled = "refused to cancel the job (" + job.refusal + ")";
  std::cerr << "weldcalc: the page may not have been printed: " + cause + ", and the print server " + unsettled + "\n";
}

// Nobody may be watching a terminal, and the thread must not wait on one: libcups's own
// callback would ask there.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

}  // namespace

struct CupsPrinter::Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<PrinterSheet> waiting;
  bool sending = false;          // a sheet is on its way to the server
  bool jobMayExist = false;      // the server may hold a job of the sheet on its way, not yet settled
  bool sendingReported = false;  // Finish has written its line: the thread must not write another
  std::optional<Moment> end;     // set by Finish: when the sheets still waiting are given up
  bool threadEnded = false;

  bool Ending() const { return end && Now() >= *end; }
};

CupsPrinter::CupsPrinter() : queue_(std::make_shared<Queue>()), thread_(Run, queue_) {}

CupsPrinter::~CupsPrinter() {
  Finish();
  std::unique_lock lock(queue_->mutex);
  // The thread notices the end within a step of libcups's waits; one stuck beyond them is
  // left to the process's exit.
  queue_->changed.wait_for(lock, Seconds(0.2), [&] { return queue_->threadEnded; });
  if (queue_->threadEnded) {
    lock.unlock();
    thread_.join();
  } else {
    thread_.detach();
  }
}

void CupsPrinter::Send(const PrinterSheet& sheet) {
  {
    std::lock_guard lock(queue_->mutex);
    queue_->waiting.push_back(sheet);
  }
  queue_->changed.notify_all();
}

void CupsPrinter::Finish() {
  std::unique_lock lock(queue_->mutex);
  if (queue_->end) return;
  queue_->end = After(kEndSeconds);
  queue_->changed.notify_all();
  queue_->changed.wait_until(lock, *queue_->end, [&] { return queue_->waiting.empty() && !queue_->sending; });
  // One line a sheet, in the sheets' order: the one on its way first. Its job, if the server
  // may have made one, is not settled yet: the line must hold whatever the thread learns later.
  if (queue_->sending) {
    if (queue_->jobMayExist) {
      ReportUnsettled(kLateAtTheEnd);
    } else {
      Report(kLateAtTheEnd);
    }
    queue_->sendingReported = true;
  }
  for (std::size_t i = 0; i < queue_->waiting.size(); ++i) Report(kLateAtTheEnd);
  queue_->waiting.clear();
}

void CupsPrinter::Run(std::shared_ptr<Queue> queue) {
  // Per thread: the password callback asked by every request on it that must authenticate.
  cupsSetPasswordCB2(NoPassword, nullptr);
  std::unique_lock lock(queue->mutex);
  while (true) {
    queue->changed.wait(lock, [&] { return !queue->waiting.empty() || queue->end; });
    if (queue->waiting.empty() || queue->Ending()) break;
    PrinterSheet sheet = std::move(queue->waiting.front());
    queue->waiting.pop_front();
    queue->sending = true;
    queue->jobMayExist = false;
    const Moment sheetEnd = After(kSheetSeconds);
    // Asked with the queue's lock held.
    auto secondsLeft = [&] {
      Moment giveUp = queue->end ? std::min(sheetEnd, *queue->end) : sheetEnd;
      return Seconds(giveUp - Now()).count();
    };
    lock.unlock();
    JobOutcome outcome = PrintOnDefaultPrinter(
        sheet, {[&] {
                  std::lock_guard guard(queue->mutex);
                  return secondsLeft();
                },
                // Decided together with Finish's line: once that is written, no job is made.
                [&](double seconds) {
                  std::lock_guard guard(queue->mutex);
                  if (queue->sendingReported || secondsLeft() < seconds) return false;
                  queue->jobMayExist = true;
                  return true;
                }});
    lock.lock();
    queue->sending = false;
    if (outcome.failure != JobOutcome::Failure::None && !queue->sendingReported) {
      std::string cause = Cause(outcome, queue->end && *queue->end <= sheetEnd);
      if (outcome.job.fate != JobFate::NotPrinted) {
        ReportUnsettled(cause, outcome.job);
      } else {
        Report(cause);
      }
    }
    queue->sendingReported = false;
    queue->changed.notify_all();
  }
  queue->threadEnded = true;
  queue->changed.notify_all();
}
