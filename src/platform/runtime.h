#pragma once
// Everything the program's flow works on: the screen model, the key buffer, the clock,
// the printer page, the tone and the random generator. One runtime runs one flow; the
// operations of platform/operations.h reach it through Runtime::Current().
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/key_buffer.h"
#include "platform/printer_page.h"
#include "platform/screen_model.h"

// Where tones go: the sound device, the headless driver's --beeps, or a test's count.
class ToneSink {
 public:
  virtual ~ToneSink() = default;
  virtual void StartTone(double hertz, double seconds) = 0;
  // The tone's time is over: a sink may let its device rest until the next tone.
  virtual void EndTone() {}
};

class Runtime {
 public:
  Runtime(KeyBuffer::WhenEmpty whenEmpty, Clock& clock, PageSink& pages, ToneSink& tones);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime whose flow is running: the last one to start RunFlow.
  static Runtime& Current();

  // How a flow ended: the program ended, or the headless keys ran out while it waited.
  enum class FlowEnd { Ended, KeysExhausted };

  // Runs `flow` (the program's logic) on the calling thread until it ends: ProgramEnd,
  // KeysExhausted or a return (which counts as the program's end). The pending printer
  // page is handed to the page sink afterwards.
  FlowEnd RunFlow(const std::function<void()>& flow);

  // The screen model; lock Mutex() while reading it from another thread.
  ScreenModel& Screen() { return screen_; }
  std::mutex& Mutex() { return mutex_; }
  KeyBuffer& Keys() { return keys_; }
  Clock& Time() { return clock_; }
  ToneSink& Tones() { return tones_; }

  // Called (without the mutex held) after every operation that changed the screen.
  void OnScreenChanged(std::function<void()> listener) { changed_ = std::move(listener); }
  void ScreenChanged() {
    if (changed_) changed_();
  }

  // --- printer page: lines added by the flow, sheets sent when due
  void AddToPrinter(std::string_view text, bool endLine);
  // Called (without the printer mutex held) after text was added to the page, so that a
  // sender waiting for the page's quiet time can look at its new moment.
  void OnPrinterTextAdded(std::function<void()> listener) { printerTextAdded_ = std::move(listener); }
  // The moment the page is due to be sent for lack of new text, when it holds any.
  std::optional<double> PrinterPageDueAt();
  // Sends the page when its ten quiet seconds have passed; called as time goes by.
  void SendPrinterPageIfDue();
  void SendPendingPrinterPage();

  // --- random numbers: seed 327680 at the start of every run
  Number NextRandom();

 private:
  ScreenModel screen_;
  std::mutex mutex_;
  KeyBuffer keys_;
  Clock& clock_;
  PageSink& pages_;
  ToneSink& tones_;
  PrinterPage printer_;
  // Serialises taking a sheet from the page with adding lines: a sheet's lines are fixed
  // once it is taken, and a line added afterwards goes to the next sheet.
  std::mutex printerMutex_;
  std::uint32_t seed_ = 327680;
  std::function<void()> changed_;
  std::function<void()> printerTextAdded_;
};
