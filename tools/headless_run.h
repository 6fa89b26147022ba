#pragma once
// Runs the whole program without a window, a sound device or a printer, in virtual time:
// the keys are given up front, and the run stops when the program waits for a key that
// is not there, or ends.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/printer_page.h"
#include "platform/runtime.h"
#include "platform/screen_model.h"

// A runtime that runs the program, or any part of it, without a window, a sound device or a
// printer: its keys are pushed to it (a wait with none left stops the flow), time is
// virtual, and the sheets sent to the printer and the tones started are kept.
class HeadlessRuntime {
 public:
  // The sheets sent go to `pages` when one is given (the driver writes each out as it
  // comes), else they are kept in Sheets().
  explicit HeadlessRuntime(PageSink* pages = nullptr);
  HeadlessRuntime(const HeadlessRuntime&) = delete;
  HeadlessRuntime& operator=(const HeadlessRuntime&) = delete;

  Runtime& Get() { return runtime_; }
  // Lets virtual time pass; the printer page goes out once its quiet time is over. The key
  // buffer's pauses call this unless a caller sets a pause handler of its own.
  void Pass(double seconds);
  double Now() const { return clock_.Now(); }
  std::vector<PrinterSheet>& Sheets() { return pages_.sheets; }
  int Beeps() const { return tones_.count; }

 private:
  struct SheetList final : PageSink {
    std::vector<PrinterSheet> sheets;
    void Send(const PrinterSheet& sheet) override { sheets.push_back(sheet); }
  };
  struct ToneCount final : ToneSink {
    int count = 0;
    void StartTone(double, double) override { ++count; }
  };

  VirtualClock clock_;
  SheetList pages_;
  ToneCount tones_;
  Runtime runtime_;
};

struct HeadlessResult {
  ScreenModel screen;                 // the display as the run left it
  std::vector<PrinterSheet> sheets;   // every printer page sent, the pending one last
  int beeps = 0;                      // tones started
  bool ended = false;                 // the program ended (rather than waiting for a key)
  double seconds = 0;                 // virtual time that passed
};

// One step of a key script: keys (bytes as on the driver's standard input), or a pause
// of virtual time before the keys that follow.
struct ScriptStep {
  std::string keys;
  double pauseSeconds = 0;
};

HeadlessResult RunHeadless(std::string_view keys);

// A key script of `count` copies of the same keys.
inline std::string Repeat(int count, std::string_view keys) {
  std::string repeated;
  repeated.reserve(keys.size() * static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) repeated += keys;
  return repeated;
}
HeadlessResult RunHeadless(const std::vector<ScriptStep>& script);

// The screen's text grid as the driver prints it: one line per row, 80 characters each,
// every cell as the UTF-8 form of its code page 437 character.
std::vector<std::string> TextGrid(const ScreenModel& screen);

// Writes the screen's pixels, palette applied, as a PNG of its native size.
void WriteScreenPng(const ScreenModel& screen, const std::string& path);
