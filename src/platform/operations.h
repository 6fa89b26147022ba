#pragma once
// The screen runtime's operations, as the screens call them. Each works on the runtime
// that runs the program's flow (Runtime::Current()).
#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/print_template.h"
#include "platform/screen_model.h"

enum LineEnd : bool { NoLineEnd = false, EndLine = true };

// --- screen and text
void SetScreenMode(ScreenMode mode);
void SetColors(int foreground, int background, int border = 0);
void ClearScreen();
void SetTextView(int top, int bottom);
void LocateCursor(int row, int column);
void PrintText(std::string_view text, LineEnd end = EndLine);
void PrintUsing(std::string_view picture, TemplateValues values, LineEnd end = EndLine);
void TabTo(int column);
std::string RepeatChar(int count, char character);
std::string UpperCase(std::string_view text);
// NumberText is declared in platform/number_text.h.

// --- keys
// Prints the prompt and "? ", then reads one value under the typed-entry rules.
void InputField(std::string_view prompt, Number& value);
void InputField(std::string_view prompt, WholeNumber& value);
void InputField(std::string_view prompt, TextValue& value);
// The oldest key waiting, taken from the buffer, or an empty text at once.
std::string InKey();
// Waits for a key and takes it: what a loop of InKey until it returns a key does,
// without spinning.
std::string WaitForKey();

// --- graphics (pixel coordinates, or world coordinates once a world window is set)
void PlotPoint(Number x, Number y);
void PlotPoint(Number x, Number y, int colour);
void DrawLine(Number x1, Number y1, Number x2, Number y2);
void DrawLine(Number x1, Number y1, Number x2, Number y2, int colour);
void DrawCircle(Number x, Number y, Number radius);
void FloodFill(Number x, Number y, int fillColour, int borderColour);
void DrawCommands(std::string_view commands);
void SetWorldWindow(Number x1, Number y1, Number x2, Number y2);
void SetPaletteEntry(int colour, long value);
Number RandomNumber();

// --- sound and printer
void Beep();
void PrinterPrint(std::string_view text, LineEnd end = EndLine);
void PrinterPrintUsing(std::string_view picture, TemplateValues values, LineEnd end = EndLine);

// --- the end
[[noreturn]] void EndProgram();
