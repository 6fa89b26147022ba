/*
 * Runs a flow, sends printer pages and produces random numbers for the runtime. A file-level
 * pointer records the runtime that last entered RunFlow, and Current returns it to the operations.
 * Every printer step holds printerMutex_ around the PrinterPage and the page sink.
 */
#include "platform/runtime.h"

#include "platform/runtime_error.h"

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(KeyBuffer::WhenEmpty whenEmpty, Clock& clock, PageSink& pages, ToneSink& tones)
    : keys_(whenEmpty), clock_(clock), pages_(pages), tones_(tones) {}

Runtime::~Runtime() {
  if (current == this) current = nullptr;
}

Runtime& Runtime::Current() { return *current; }

Runtime::FlowEnd Runtime::RunFlow(const std::function<void()>& flow) {
  current = this;
  FlowEnd end = FlowEnd::Ended;
  try {
    flow();
  } catch (const ProgramEnd&) {
  } catch (const KeysExhausted&) {
    end = FlowEnd::KeysExhausted;
  }
  SendPendingPrinterPage();
  return end;
}

void Runtime::AddToPrinter(std::string_view text, bool endLine) {
  // Sending an overdue page first makes text that comes after ten quiet seconds begin a new sheet;
  // this runs before the lock below because std::mutex cannot be locked twice.
  SendPrinterPageIfDue();
  {
    std::lock_guard lock(printerMutex_);
    for (const PrinterSheet& sheet : printer_.Add(text, endLine, clock_.Now())) pages_.Send(sheet);
  }
  // The lock is released first so the listener can call PrinterPageDueAt, which locks the same
  // mutex.
  if (printerTextAdded_) printerTextAdded_();
}

std::optional<double> Runtime::PrinterPageDueAt() {
  std::lock_guard lock(printerMutex_);
  return printer_.DueAt();
}

void Runtime::SendPrinterPageIfDue() {
  std::lock_guard lock(printerMutex_);
  auto due = printer_.DueAt();
  if (!due || clock_.Now() < *due) return;
  if (auto sheet = printer_.Take()) pages_.Send(*sheet);
}

void Runtime::SendPendingPrinterPage() {
  std::lock_guard lock(printerMutex_);
  if (auto sheet = printer_.Take()) pages_.Send(*sheet);
}

Number Runtime::NextRandom() {
  // Unsigned wraparound leaves the low 24 bits intact, so the modulus is exact. From seed 327680
  // the first seed is 11837123, which returns about 0.7055.
  seed_ = (seed_ * 16598013u + 12820163u) % 16777216u;
  return static_cast<Number>(static_cast<Extended>(seed_) / 16777216.0L);
}
