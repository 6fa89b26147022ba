#include "headless_run.h"

#include "app/program.h"
#include "platform/cp437.h"
#include "platform/png_file.h"
#include "platform/runtime.h"

namespace {

class SheetList final : public PageSink {
 public:
  explicit SheetList(std::vector<PrinterSheet>& sheets) : sheets_(sheets) {}
  void Send(const PrinterSheet& sheet) override { sheets_.push_back(sheet); }

 private:
  std::vector<PrinterSheet>& sheets_;
};

class ToneCount final : public ToneSink {
 public:
  explicit ToneCount(int& count) : count_(count) {}
  void StartTone(double, double) override { ++count_; }

 private:
  int& count_;
};

}  // namespace

HeadlessResult RunHeadless(const std::vector<ScriptStep>& script) {
  HeadlessResult result;
  VirtualClock clock;
  SheetList sheets(result.sheets);
  ToneCount tones(result.beeps);
  Runtime runtime(KeyBuffer::WhenEmpty::Stop, clock, sheets, tones);
  runtime.Keys().OnPause([&runtime](double seconds) {
    runtime.Time().Sleep(seconds);
    runtime.SendPrinterPageIfDue();
  });
  for (const ScriptStep& step : script) {
    if (step.pauseSeconds > 0) runtime.Keys().PushPause(step.pauseSeconds);
    runtime.Keys().PushBytes(step.keys);
  }
  result.ended = runtime.RunFlow(MainModule) == Runtime::FlowEnd::Ended;
  result.screen = runtime.Screen();
  result.seconds = clock.Now();
  return result;
}

HeadlessResult RunHeadless(std::string_view keys) { return RunHeadless({ScriptStep{std::string(keys)}}); }

std::vector<std::string> TextGrid(const ScreenModel& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= screen.Rows(); ++row) {
    std::string line;
    for (int column = 1; column <= ScreenModel::kColumns; ++column) line += Cp437ToUtf8(screen.CharAt(row, column));
    rows.push_back(std::move(line));
  }
  return rows;
}

void WriteScreenPng(const ScreenModel& screen, const std::string& path) {
  WritePngRgb(path, screen.Width(), screen.Height(), screen.ToRgb());
}
