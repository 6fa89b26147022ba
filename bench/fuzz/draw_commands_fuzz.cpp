// Fuzzes the drawing operations with random draw strings, world windows and coordinates,
// finite or not, on both graphics screens.
// Input: one flag byte (bit 0: the sixteen-colour screen; bit 1: set a world window; bit 2:
// draw a line, a circle and a fill after the draw string); with bit 1, four Numbers for the
// window's corners; two Numbers for the point where the draw string starts; with bit 2,
// nine Numbers and two colour bytes for the line, circle and fill; the rest is the draw
// string. Numbers are 4 bytes' bit patterns.
// Checks, besides the sanitizers (which catch any write outside the pixel buffer): the
// buffer keeps its size, a draw string on a clear screen draws in the foreground colour
// only, and every pixel holds a colour the screen has. A hang shows as libFuzzer's timeout.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "headless_run.h"
#include "platform/operations.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Takes the next Number off the input; false when the input is too short.
bool Take(std::string_view& input, Number& number) {
  if (input.size() < sizeof number) return false;
  std::memcpy(&number, input.data(), sizeof number);
  input.remove_prefix(sizeof number);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.empty()) return 0;
  const std::uint8_t flags = static_cast<std::uint8_t>(input[0]);
  input.remove_prefix(1);
  const ScreenMode mode = (flags & 1) ? ScreenMode::SixteenColour : ScreenMode::TwoColour;
  const bool world = flags & 2;
  const bool shapes = flags & 4;

  Number corners[4] = {};
  if (world) {
    for (Number& corner : corners) {
      if (!Take(input, corner)) return 0;
    }
  }
  Number startX, startY;
  if (!Take(input, startX) || !Take(input, startY)) return 0;
  Number shape[9] = {};
  int colours[2] = {};
  if (shapes) {
    for (Number& value : shape) {
      if (!Take(input, value)) return 0;
    }
    if (input.size() < 2) return 0;
    colours[0] = static_cast<std::int8_t>(input[0]);
    colours[1] = static_cast<std::int8_t>(input[1]);
    input.remove_prefix(2);
  }
  const std::string_view commands = input;

  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
  const ScreenModel& screen = runtime.Screen();
  const int topColour = mode == ScreenMode::TwoColour ? 1 : 15;
  runtime.RunFlow([&] {
    SetScreenMode(mode);
    if (world) SetWorldWindow(corners[0], corners[1], corners[2], corners[3]);
    PlotPoint(startX, startY);
    DrawCommands(commands);
    for (std::uint8_t pixel : screen.Pixels()) Check(pixel == 0 || pixel == screen.Foreground());
    if (shapes) {
      DrawLine(shape[0], shape[1], shape[2], shape[3], colours[0]);
      DrawCircle(shape[4], shape[5], shape[6]);
      FloodFill(shape[7], shape[8], colours[0], colours[1]);
      DrawCommands(commands);
    }
  });
  Check(screen.Pixels().size() == static_cast<std::size_t>(screen.Width()) * screen.Height());
  for (std::uint8_t pixel : screen.Pixels()) Check(pixel <= topColour);
  return 0;
}
