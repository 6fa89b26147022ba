/*
 * Runs the program without a window: HeadlessRuntime puts a virtual clock, a sheet list and a tone
 * counter into a Runtime, and RunHeadless pushes the whole key script up front, runs the main flow
 * and then reads the screen, sheets, beeps and time back.
 */
#include "headless_run.h"

#include "app/program.h"
#include "platform/cp437.h"
#include "platform/png_file.h"

HeadlessRuntime::HeadlessRuntime(PageSink* pages)
    : runtime_(KeyBuffer::WhenEmpty::Stop, clock_, pages ? *pages : pages_, tones_) {
  // Each pause in the key buffer advances virtual time through Pass, so a pending printer page can
  // go out during a pause.
  runtime_.Keys().OnPause([this](double seconds) { Pass(seconds); });
}

void HeadlessRuntime::Pass(double seconds) {
  clock_.Sleep(seconds);
  runtime_.SendPrinterPageIfDue();
}

HeadlessResult RunHeadless(const std::vector<ScriptStep>& script) {
  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
  for (const ScriptStep& step : script) {
    // A step's pause is queued before its keys, so it passes before they are read; a zero pause
    // queues nothing.
    if (step.pauseSeconds > 0) runtime.Keys().PushPause(step.pauseSeconds);
    runtime.Keys().PushBytes(step.keys);
  }
  HeadlessResult result;
  result.ended = runtime.RunFlow(MainModule) == Runtime::FlowEnd::Ended;
  result.screen = runtime.Screen();
  result.sheets = std::move(headless.Sheets());
  result.beeps = headless.Beeps();
  result.seconds = headless.Now();
  return result;
}

HeadlessResult RunHeadless(std::string_view keys) { return RunHeadless({ScriptStep{std::string(keys)}}); }

std::vector<std::string> TextGrid(const ScreenModel& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.Rows(); ++row) rows.push_back(Cp437ToUtf8(screen.RowText(row)));
  return rows;
}

void WriteScreenPng(const ScreenModel& screen, const std::string& path) {
  WritePngRgb(path, screen.Width(), screen.Height(), screen.ToRgb());
}
