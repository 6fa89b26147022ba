// The text operations: the screen's text, typed keys and the printer page's lines. Each change
// of the screen is one locked step over the shared screen model.
#include "platform/ascii.h"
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

namespace {

// Builds a template's line and prints it with `print` (on the screen or the printer page). A
// value that cannot be formatted is an illegal function call, raised once what was built
// before it has been printed, without a line end.
void PrintLineOf(std::string_view picture, TemplateValues values, LineEnd end,
                 void (*print)(std::string_view, LineEnd)) {
  FormattedLine line = FormatUsing(picture, values);
  if (line.failed) {
    if (!line.text.empty()) print(line.text, NoLineEnd);
    RaiseError(error_number::kIllegalFunctionCall);
  }
  print(line.text, end);
}

}  // namespace

void PrintUsing(std::string_view picture, TemplateValues values, LineEnd end) {
  PrintLineOf(picture, values, end, PrintText);
}

void TabTo(int column) {
  ChangeScreen([=](ScreenModel& screen) { screen.TabTo(column); });
}

std::string RepeatChar(int count, char character) {
  return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, character);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Capital(c);
  return upper;
}

std::string InKey() { return Runtime::Current().Keys().TryTake(); }

std::string WaitForKey() { return Runtime::Current().Keys().Take(); }

void PrinterPrint(std::string_view text, LineEnd end) { Runtime::Current().AddToPrinter(text, end); }

void PrinterPrintUsing(std::string_view picture, TemplateValues values, LineEnd end) {
  PrintLineOf(picture, values, end, PrinterPrint);
}
