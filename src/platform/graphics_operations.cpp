// The drawing operations, each one locked step over the shared screen model. Points are
// world coordinates once a world window is set, else pixels. The graphics point, where a
// draw string starts, is kept as the pixel where the last point or line end landed.
// The text screen has no graphics: drawing on it does nothing.
#include "platform/drawing.h"
#include "platform/operations.h"
#include "platform/screen_access.h"

namespace {

template <typename Draw>
void DrawOnGraphicsScreen(Draw draw) {
  ChangeScreen([&draw](ScreenModel& screen) {
    if (screen.Mode() != ScreenMode::Text) draw(screen);
  });
}

void PlotAndMove(ScreenModel& screen, Number x, Number y, int colour) {
  const PixelPoint point = ToPixel(screen, x, y);
  PlotPixel(screen, point, colour);
  screen.SetPoint(point.x, point.y);
}

void LineAndMove(ScreenModel& screen, Number x1, Number y1, Number x2, Number y2, int colour) {
  const PixelPoint to = ToPixel(screen, x2, y2);
  DrawPixelLine(screen, ToPixel(screen, x1, y1), to, colour);
  screen.SetPoint(to.x, to.y);
}

}  // namespace

void PlotPoint(Number x, Number y) {
  DrawOnGraphicsScreen([=](ScreenModel& screen) { PlotAndMove(screen, x, y, screen.Foreground()); });
}

void PlotPoint(Number x, Number y, int colour) {
  DrawOnGraphicsScreen([=](ScreenModel& screen) { PlotAndMove(screen, x, y, colour); });
}

void DrawLine(Number x1, Number y1, Number x2, Number y2) {
  DrawOnGraphicsScreen([=](ScreenModel& screen) { LineAndMove(screen, x1, y1, x2, y2, screen.Foreground()); });
}

void DrawLine(Number x1, Number y1, Number x2, Number y2, int colour) {
  DrawOnGraphicsScreen([=](ScreenModel& screen) { LineAndMove(screen, x1, y1, x2, y2, colour); });
}

void DrawCircle(Number x, Number y, Number radius) {
  DrawOnGraphicsScreen([=](ScreenModel& screen) {
    const double radiusX = ToPixelWidth(screen, radius);
    DrawEllipse(screen, ToPixel(screen, x, y), radiusX, radiusX * VerticalAspect(screen.Mode()),
                screen.Foreground());
  });
}

void FloodFill(Number x, Number y, int fillColour, int borderColour) {
  DrawOnGraphicsScreen(
      [=](ScreenModel& screen) { FillRegion(screen, ToPixel(screen, x, y), fillColour, borderColour); });
}

void DrawCommands(std::string_view commands) {
  DrawOnGraphicsScreen([commands](ScreenModel& screen) { DrawCommandString(screen, commands); });
}

void SetWorldWindow(Number x1, Number y1, Number x2, Number y2) {
  ChangeScreen([=](ScreenModel& screen) { screen.World() = WorldWindow{true, x1, y1, x2, y2}; });
}

void SetPaletteEntry(int colour, long value) {
  ChangeScreen([=](ScreenModel& screen) { screen.SetPaletteEntry(colour, value); });
}
