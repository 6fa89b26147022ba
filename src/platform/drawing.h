#pragma once
// Drawing on a graphics screen's pixels: points, lines, ellipse outlines, flood fill, draw
// strings, and the world window's mapping onto pixels. Pure functions over the screen model.
//
// Coordinates here are pixels as real numbers, as they come: fractional, huge or not finite.
// A point that is not finite draws nothing. Nothing is ever written outside the pixel
// buffer. Lines and circles step only over the screen's own columns and rows, so one far
// off the screen costs no more than one across it; a fill visits each pixel a few times
// at most.
#include <string_view>

#include "platform/numbers.h"
#include "platform/screen_model.h"

struct PixelPoint {
  double x, y;
};

// The pixel nearest to a coordinate; a half goes to the larger neighbour.
double NearestPixel(Extended coordinate);

// Where a point lands: mapped through the world window when one is set, else taken as
// pixels; then the nearest pixel.
PixelPoint ToPixel(const ScreenModel& screen, Number x, Number y);

// A horizontal length in pixels: scaled by the world window's width when one is set.
double ToPixelWidth(const ScreenModel& screen, Number length);

// How tall a circle is for its width: 5/12 on the two-colour screen, 1 on the sixteen-colour one.
double VerticalAspect(ScreenMode mode);

// One pixel, when it lies on the screen.
void PlotPixel(ScreenModel& screen, PixelPoint point, int colour);

// A line between the pixels nearest to its ends, both end pixels drawn, each step on the
// pixel nearest to the exact line (a half going to the larger coordinate); the same pixels
// in either direction.
void DrawPixelLine(ScreenModel& screen, PixelPoint from, PixelPoint to, int colour);

// The outline of an ellipse around the pixel nearest to `centre`, without gaps and
// symmetric about its centre's row and column; its extreme pixels lie at the radii,
// rounded. A negative radius draws nothing; a centre beyond 2^40 pixels draws nothing.
void DrawEllipse(ScreenModel& screen, PixelPoint centre, double radiusX, double radiusY, int colour);

// Gives `fillColour` to every pixel connected to `seed` through left, right, up and down
// neighbours whose colour is not `borderColour` (both colours kept as the mode keeps them).
// Nothing happens when the seed is off the screen or on a pixel of the border colour.
void FillRegion(ScreenModel& screen, PixelPoint seed, int fillColour, int borderColour);

// Draws a draw string in the foreground colour from the current graphics point.
// "U", "D", "L", "R", "E", "F", "G", "H" each move by the count that follows (blanks may
// stand before it; no count means 1); every move is a line with both end pixels and its
// end becomes the current graphics point. Blanks, and any other character with the digits
// that follow it, are skipped. Counts beyond 10^15 are taken as 10^15.
void DrawCommandString(ScreenModel& screen, std::string_view commands);
