// The text-screen operations, each one locked step over the shared screen model.
#include "platform/operations.h"
#include "platform/runtime.h"
#include "platform/runtime_error.h"
#include "platform/screen_access.h"


void SetScreenMode(ScreenMode mode) {
  ChangeScreen([mode](ScreenModel& screen) { screen.SetMode(mode); });
}

void SetColors(int foreground, int background, int /*border: ignored*/) {
  ChangeScreen([=](ScreenModel& screen) { screen.SetColors(foreground, background); });
}

void ClearScreen() {
  ChangeScreen([](ScreenModel& screen) { screen.Clear(); });
}

void SetTextView(int top, int bottom) {
  ChangeScreen([=](ScreenModel& screen) { screen.SetView(top, bottom); });
}

void LocateCursor(int row, int column) {
  ChangeScreen([=](ScreenModel& screen) { screen.Locate(row, column); });
}

void PrintText(std::string_view text, LineEnd end) {
  ChangeScreen([=](ScreenModel& screen) { screen.Print(text, end); });
}

void PrintUsing(std::string_view picture, TemplateValues values, LineEnd end) {
  FormattedLine line = FormatUsing(picture, values);
  if (line.failed) {
    if (!line.text.empty()) PrintText(line.text, NoLineEnd);
    RaiseError(error_number::kIllegalFunctionCall);
  }
  PrintText(line.text, end);
}

void TabTo(int column) {
  ChangeScreen([=](ScreenModel& screen) { screen.TabTo(column); });
}

std::string RepeatChar(int count, char character) {
  return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, character);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string InKey() { return Runtime::Current().Keys().TryTake(); }

std::string WaitForKey() { return Runtime::Current().Keys().Take(); }

void Beep() {
  Runtime& runtime = Runtime::Current();
  runtime.Tones().StartTone(783.99, 0.2);
  runtime.Time().Sleep(0.25);
  runtime.Tones().EndTone();
  runtime.SendPrinterPageIfDue();
}

void PrinterPrint(std::string_view text, LineEnd end) { Runtime::Current().AddToPrinter(text, end); }

void PrinterPrintUsing(std::string_view picture, TemplateValues values, LineEnd end) {
  FormattedLine line = FormatUsing(picture, values);
  if (line.failed) {
    if (!line.text.empty()) PrinterPrint(line.text, NoLineEnd);
    RaiseError(error_number::kIllegalFunctionCall);
  }
  PrinterPrint(line.text, end);
}

Number RandomNumber() { return Runtime::Current().NextRandom(); }

void EndProgram() { throw ProgramEnd{}; }
