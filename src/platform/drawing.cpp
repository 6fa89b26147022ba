#include "platform/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ascii.h"

namespace {

using Whole = std::int64_t;

// Ellipse centres farther than this draw nothing; radii are held below twice as much,
// which keeps every offset a 64-bit whole number and changes nothing that can be seen.
constexpr double kFarthestCentre = 1099511627776.0;  // 2^40
constexpr double kLongestRadius = 2 * kFarthestCentre;
constexpr double kLongestCount = 1e15;
// Lines whose ends lie within this many pixels of the origin are stepped with whole numbers:
// every product stays within 64 bits, and within this reach the extended-precision equation
// that places the pixels of farther lines is exact too, so both give the same pixels.
constexpr Extended kWholeReach = 536870912.0L;  // 2^29

bool IsFinite(PixelPoint point) { return std::isfinite(point.x) && std::isfinite(point.y); }

PixelPoint Nearest(PixelPoint point) { return {NearestPixel(point.x), NearestPixel(point.y)}; }

void PutPixel(ScreenModel& screen, double x, double y, int colour) {
  if (x >= 0 && y >= 0 && x < screen.Width() && y < screen.Height()) {
    screen.SetPixel(static_cast<int>(x), static_cast<int>(y), colour);
  }
}

// The other half-axis of an ellipse at an offset along one: other × √(1 − (offset / radius)²).
double HalfChord(double other, double radius, Whole offset) {
  if (radius == 0) return other;
  const double ratio = static_cast<double>(offset) / radius;
  return other * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
}

// Visits every offset from 0 to `reach` that puts a pixel on the screen on one side of the
// centre or the other: at most twice the screen's size.
template <typename Visit>
void ForOffsetsOnScreen(Whole centre, Whole size, Whole reach, Visit visit) {
  for (auto [low, high] : {std::pair{-centre, size - 1 - centre}, std::pair{centre - size + 1, centre}}) {
    for (Whole offset = std::max<Whole>(low, 0), last = std::min(high, reach); offset <= last; ++offset) {
      visit(offset);
    }
  }
}

// The largest whole number not above numerator / divisor, for a positive divisor.
Whole FloorDivide(Whole numerator, Whole divisor) {
  return numerator / divisor - (numerator % divisor < 0 ? 1 : 0);
}

// Puts, for every t from `first` to `last`, the pixel nearest to the line through (x0, y0)
// and (x1, y1) at t, a half going to the larger coordinate, for |y1 − y0| ≤ |x1 − x0| ≠ 0.
// With the ends ordered so that dx = x1 − x0 > 0 and dy = y1 − y0, that pixel is
// y0 + floor((2(t − x0)·dy + dx) / 2dx), exactly; its quotient and remainder are carried
// from one t to the next, so each step only adds.
template <typename Put>
void StepLine(Whole x0, Whole y0, Whole x1, Whole y1, Whole first, Whole last, Put put) {
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const Whole dx = x1 - x0;
  const Whole dy = y1 - y0;
  const Whole divisor = 2 * dx;
  const Whole start = 2 * (first - x0) * dy + dx;
  const Whole quotient = FloorDivide(start, divisor);
  Whole other = y0 + quotient;
  Whole remainder = start - quotient * divisor;  // 0 ≤ remainder < divisor
  for (Whole t = first;; ++t) {
    put(t, other);
    if (t == last) return;
    // |2dy| ≤ divisor, so one correction brings the remainder back into range.
    remainder += 2 * dy;
    if (remainder >= divisor) {
      ++other;
      remainder -= divisor;
    } else if (remainder < 0) {
      --other;
      remainder += divisor;
    }
  }
}

struct Move {
  char letter;
  int dx, dy;
};

constexpr Move kMoves[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

const Move* MoveFor(char letter) {
  for (const Move& move : kMoves) {
    if (move.letter == letter) return &move;
  }
  return nullptr;
}

}  // namespace

double NearestPixel(Extended coordinate) {
  const Extended below = std::floor(coordinate);
  return static_cast<double>(coordinate - below >= 0.5L ? below + 1 : below);
}

PixelPoint ToPixel(const ScreenModel& screen, Number x, Number y) {
  const WorldWindow& world = screen.World();
  if (!world.active) return {NearestPixel(x), NearestPixel(y)};
  // The window is a rectangle given by two opposite corners; y grows upwards.
  const Extended left = std::min(world.x1, world.x2);
  const Extended right = std::max(world.x1, world.x2);
  const Extended bottom = std::min(world.y1, world.y2);
  const Extended top = std::max(world.y1, world.y2);
  return {NearestPixel((Ext(x) - left) * (screen.Width() - 1) / (right - left)),
          NearestPixel((top - Ext(y)) * (screen.Height() - 1) / (top - bottom))};
}

double ToPixelWidth(const ScreenModel& screen, Number length) {
  const WorldWindow& world = screen.World();
  if (!world.active) return length;
  return static_cast<double>(Ext(length) * (screen.Width() - 1) / std::abs(Extended(world.x2) - world.x1));
}

double VerticalAspect(ScreenMode mode) { return mode == ScreenMode::TwoColour ? 5.0 / 12.0 : 1.0; }

void PlotPixel(ScreenModel& screen, PixelPoint point, int colour) {
  const PixelPoint pixel = Nearest(point);
  PutPixel(screen, pixel.x, pixel.y, colour);
}

void DrawPixelLine(ScreenModel& screen, PixelPoint from, PixelPoint to, int colour) {
  if (!IsFinite(from) || !IsFinite(to)) return;
  Extended x0 = NearestPixel(from.x);
  Extended y0 = NearestPixel(from.y);
  Extended x1 = NearestPixel(to.x);
  Extended y1 = NearestPixel(to.y);
  // Steps along the longer axis, over the screen's own columns (or rows) only.
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  const Extended lastOnScreen = (steep ? screen.Height() : screen.Width()) - 1;
  const Extended first = std::max(std::min(x0, x1), Extended(0));
  const Extended last = std::min(std::max(x0, x1), lastOnScreen);
  if (first > last) return;
  if (x0 == x1 || y0 == y1) {
    // Along the stepping axis the line keeps its row (or column): nothing to work out, and
    // no extended value is kept across the calls in the loop (an 80-bit spill per pixel).
    const double other = static_cast<double>(y0);
    for (int t = static_cast<int>(first), end = static_cast<int>(last); t <= end; ++t) {
      if (steep) {
        PutPixel(screen, other, t, colour);
      } else {
        PutPixel(screen, t, other, colour);
      }
    }
    return;
  }
  const auto firstStep = static_cast<Whole>(first);
  const auto lastStep = static_cast<Whole>(last);
  const Whole otherSize = steep ? screen.Width() : screen.Height();
  auto put = [&](Whole t, Whole other) {
    if (other < 0 || other >= otherSize) return;
    if (steep) {
      screen.SetPixel(static_cast<int>(other), static_cast<int>(t), colour);
    } else {
      screen.SetPixel(static_cast<int>(t), static_cast<int>(other), colour);
    }
  };
  if (std::max({std::abs(x0), std::abs(y0), std::abs(x1), std::abs(y1)}) <= kWholeReach) {
    StepLine(static_cast<Whole>(x0), static_cast<Whole>(y0), static_cast<Whole>(x1), static_cast<Whole>(y1),
             firstStep, lastStep, put);
    return;
  }
  for (Whole t = firstStep; t <= lastStep; ++t) {
    // The other coordinate of the exact line at t, the same from either end; for far ends
    // it stays well-behaved where the line itself is.
    const Extended other = (y0 * x1 - y1 * x0 + t * (y1 - y0)) / (x1 - x0);
    const double pixel = NearestPixel(other);
    if (pixel >= 0 && pixel < otherSize) put(t, static_cast<Whole>(pixel));
  }
}

void DrawEllipse(ScreenModel& screen, PixelPoint centre, double radiusX, double radiusY, int colour) {
  centre = Nearest(centre);
  if (!(std::abs(centre.x) <= kFarthestCentre && std::abs(centre.y) <= kFarthestCentre)) return;
  if (!(radiusX >= 0 && radiusY >= 0 && std::isfinite(radiusX) && std::isfinite(radiusY))) return;
  radiusX = std::min(radiusX, kLongestRadius);
  radiusY = std::min(radiusY, kLongestRadius);
  const auto x0 = static_cast<Whole>(centre.x);
  const auto y0 = static_cast<Whole>(centre.y);
  auto plotFour = [&](Whole dx, Whole dy) {
    for (Whole x : {x0 - dx, x0 + dx}) {
      for (Whole y : {y0 - dy, y0 + dy}) PutPixel(screen, static_cast<double>(x), static_cast<double>(y), colour);
    }
  };
  // Sampled column by column and row by row, so that neither the flat nor the steep parts
  // of the outline leave gaps.
  ForOffsetsOnScreen(x0, screen.Width(), static_cast<Whole>(NearestPixel(radiusX)), [&](Whole dx) {
    plotFour(dx, static_cast<Whole>(NearestPixel(HalfChord(radiusY, radiusX, dx))));
  });
  ForOffsetsOnScreen(y0, screen.Height(), static_cast<Whole>(NearestPixel(radiusY)), [&](Whole dy) {
    plotFour(static_cast<Whole>(NearestPixel(HalfChord(radiusX, radiusY, dy))), dy);
  });
}

void FillRegion(ScreenModel& screen, PixelPoint seed, int fillColour, int borderColour) {
  seed = Nearest(seed);
  const int width = screen.Width();
  const int height = screen.Height();
  if (!(seed.x >= 0 && seed.y >= 0 && seed.x < width && seed.y < height)) return;
  const auto border = static_cast<std::uint8_t>(screen.KeepColour(borderColour));
  const std::vector<std::uint8_t>& pixels = screen.Pixels();
  if (pixels[static_cast<std::size_t>(seed.y) * width + static_cast<std::size_t>(seed.x)] == border) return;
  // Row by row: a run of pixels is filled at once, and each run it touches above and below
  // is queued by its first pixel. A pixel is looked at from its own row and the two beside
  // it only, so work and memory stay within a few times the screen's size.
  std::vector<bool> reached(pixels.size(), false);
  auto open = [&](int x, int y) {
    const std::size_t index = static_cast<std::size_t>(y) * width + x;
    return !reached[index] && pixels[index] != border;
  };
  std::vector<std::pair<int, int>> pending{{static_cast<int>(seed.x), static_cast<int>(seed.y)}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (!open(x, y)) continue;
    int left = x;
    int right = x;
    while (left > 0 && open(left - 1, y)) --left;
    while (right < width - 1 && open(right + 1, y)) ++right;
    for (int i = left; i <= right; ++i) {
      reached[static_cast<std::size_t>(y) * width + i] = true;
      screen.SetPixel(i, y, fillColour);
    }
    for (int beside : {y - 1, y + 1}) {
      if (beside < 0 || beside >= height) continue;
      bool inRun = false;
      for (int i = left; i <= right; ++i) {
        const bool here = open(i, beside);
        if (here && !inRun) pending.push_back({i, beside});
        inRun = here;
      }
    }
  }
}

void DrawCommandString(ScreenModel& screen, std::string_view commands) {
  std::size_t at = 0;
  while (at < commands.size()) {
    const Move* move = MoveFor(commands[at++]);
    if (!move) continue;
    while (at < commands.size() && commands[at] == ' ') ++at;
    double count = 1;
    if (at < commands.size() && IsDigit(commands[at])) {
      count = 0;
      while (at < commands.size() && IsDigit(commands[at])) {
        count = std::min(count * 10 + (commands[at++] - '0'), kLongestCount);
      }
    }
    const PixelPoint from{screen.PointX(), screen.PointY()};
    const PixelPoint to{from.x + move->dx * count, from.y + move->dy * count};
    DrawPixelLine(screen, from, to, screen.Foreground());
    screen.SetPoint(to.x, to.y);
  }
}
