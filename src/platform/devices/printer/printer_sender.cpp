/*
 * A thread sleeps until the runtime says the printer page is due, then asks the runtime to send it
 * if still due; each added text bumps a counter under the mutex and wakes the thread so it reads
 * the due time again.
 */
#include "platform/devices/printer/printer_sender.h"

#include <chrono>
#include <optional>

PrinterSender::PrinterSender(Runtime& runtime) : runtime_(runtime) {
  runtime_.OnPrinterTextAdded([this] {
    {
      std::lock_guard lock(mutex_);
      ++additions_;
    }
    changed_.notify_one();
  });
  thread_ = std::thread([this] { Run(); });
}

PrinterSender::~PrinterSender() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_one();
  thread_.join();
  runtime_.OnPrinterTextAdded(nullptr);
}

void PrinterSender::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    // Taken before the due time is read without the lock, so text added during that read still
    // ends the wait.
    const unsigned long seen = additions_;
    lock.unlock();
    const std::optional<double> due = runtime_.PrinterPageDueAt();
    lock.lock();
    auto woken = [&] { return stop_ || additions_ != seen; };
    if (!due) {
      changed_.wait(lock, woken);
    } else if (!changed_.wait_for(lock, std::chrono::duration<double>(*due - runtime_.Time().Now()), woken)) {
      lock.unlock();
      runtime_.SendPrinterPageIfDue();
      lock.lock();
    }
  }
}
