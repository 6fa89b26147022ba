// Drawing on the graphics screens, pixel by pixel: draw strings, lines, ellipses, flood
// fill, and the drawing operations with the world window, colours and palette.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "headless_run.h"
#include "platform/drawing.h"
#include "platform/operations.h"

namespace {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

// Used as a coordinate that is not a number. Every drawing test expects it to light nothing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An end beyond any pixel, used to check clipping and rejection.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each test gets its own screen in the given mode, with every pixel at colour 0.
ScreenModel Screen(ScreenMode mode) {
  ScreenModel screen;
  screen.SetMode(mode);
  return screen;
}

// Every pixel that is not of colour 0.
PixelSet Lit(const ScreenModel& screen) {
  // Scans the whole screen in row order. The set orders pixels by x, then y, so comparisons do not
  // depend on drawing order.
  PixelSet lit;
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      if (screen.PixelAt(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

// The pixels of a straight move: `steps` steps of (dx, dy) from a start, both ends included.
PixelSet Steps(Pixel from, int dx, int dy, int steps) {
  PixelSet pixels;
  // Includes both ends, so `steps` moves give steps + 1 pixels and 0 steps gives only the start.
  for (int k = 0; k <= steps; ++k) pixels.insert({from.first + k * dx, from.second + k * dy});
  return pixels;
}

PixelSet RectangleOutline(int left, int top, int right, int bottom) {
  PixelSet pixels;
  // Corners are inserted twice; the set keeps one copy of each.
  for (int x = left; x <= right; ++x) pixels.insert({{x, top}, {x, bottom}});
  for (int y = top; y <= bottom; ++y) pixels.insert({{left, y}, {right, y}});
  return pixels;
}

PixelSet Union(std::initializer_list<PixelSet> sets) {
  PixelSet all;
  for (const PixelSet& set : sets) all.insert(set.begin(), set.end());
  return all;
}

// --- draw strings

ScreenModel DrawnFrom(Pixel start, std::string_view commands) {
  // The graphics point set here is where the first command starts its move.
  ScreenModel screen = Screen(ScreenMode::TwoColour);
  screen.SetPoint(start.first, start.second);
  DrawCommandString(screen, commands);
  return screen;
}

TEST(DrawString, ARectangleFromMovesRoundItsCorners) {
  // Up decreases y, so U20 from row 180 reaches row 160. The four moves close the rectangle and
  // end back at the start.
  ScreenModel screen = DrawnFrom({200, 180}, "R300 U20 L300 D20");
  EXPECT_EQ(Lit(screen), RectangleOutline(200, 160, 500, 180));
  for (Pixel corner : {Pixel{200, 180}, Pixel{500, 180}, Pixel{500, 160}, Pixel{200, 160}}) {
    EXPECT_EQ(screen.PixelAt(corner.first, corner.second), 1) << corner.first << "," << corner.second;
  }
  EXPECT_EQ(screen.PointX(), 200);
  EXPECT_EQ(screen.PointY(), 180);
}

TEST(DrawString, BlanksBetweenCommandsMakeNoDifference) {
  // Without blanks, each count ends at the next command letter.
  ScreenModel together = DrawnFrom({400, 168}, "R80D15L80U15");
  ScreenModel apart = DrawnFrom({400, 168}, "R80 D15 L80 U15");
  EXPECT_EQ(Lit(together), RectangleOutline(400, 168, 480, 183));
  EXPECT_EQ(together.Pixels(), apart.Pixels());
}

struct DrawCase {
  const char* commands;
  PixelSet pixels;  // from (100, 100)
  Pixel end;
};

void PrintTo(const DrawCase& c, std::ostream* os) { *os << '"' << c.commands << '"'; }

class DrawStrings : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawStrings, DrawTheirMovesAndEndWhereTheLastMoveEnds) {
  const DrawCase& c = GetParam();
  ScreenModel screen = DrawnFrom({100, 100}, c.commands);
  EXPECT_EQ(Lit(screen), c.pixels) << '"' << c.commands << '"';
  EXPECT_EQ(screen.PointX(), c.end.first) << '"' << c.commands << '"';
  EXPECT_EQ(screen.PointY(), c.end.second) << '"' << c.commands << '"';
}

// E, F, G and H are the diagonals: up-right, down-right, down-left and up-left, one pixel on each
// axis per step.
INSTANTIATE_TEST_SUITE_P(
    Moves, DrawStrings,
    testing::Values(DrawCase{"U3", Steps({100, 100}, 0, -1, 3), {100, 97}},
                    DrawCase{"D3", Steps({100, 100}, 0, 1, 3), {100, 103}},
                    DrawCase{"L3", Steps({100, 100}, -1, 0, 3), {97, 100}},
                    DrawCase{"R3", Steps({100, 100}, 1, 0, 3), {103, 100}},
                    DrawCase{"E20", Steps({100, 100}, 1, -1, 20), {120, 80}},
                    DrawCase{"F3", Steps({100, 100}, 1, 1, 3), {103, 103}},
                    DrawCase{"G3", Steps({100, 100}, -1, 1, 3), {97, 103}},
                    DrawCase{"H3", Steps({100, 100}, -1, -1, 3), {97, 97}},
                    DrawCase{"R0", {{100, 100}}, {100, 100}},
                    DrawCase{"R10 E5 D12", Union({Steps({100, 100}, 1, 0, 10), Steps({110, 100}, 1, -1, 5),
                                                  Steps({115, 95}, 0, 1, 12)}),
                             {115, 107}}));

// These cases show what the parser does with missing counts, stray characters and lower-case
// letters.
INSTANTIATE_TEST_SUITE_P(
    Malformed, DrawStrings,
    testing::Values(DrawCase{"", {}, {100, 100}},
                    DrawCase{"R", Steps({100, 100}, 1, 0, 1), {101, 100}},       // no count: one step
                    DrawCase{"R   4", Steps({100, 100}, 1, 0, 4), {104, 100}},   // blanks before the count
                    DrawCase{"42", {}, {100, 100}},                             // a count without a command
                    DrawCase{"R3;X77?U2", Union({Steps({100, 100}, 1, 0, 3), Steps({103, 100}, 0, -1, 2)}),
                             {103, 98}},                                         // others skipped with their digits
                    DrawCase{"r3u2", {}, {100, 100}}));                          // small letters are no commands

// Both huge counts are held at the same limit, so L undoes R exactly and the point ends back at x
// 100. Only the part from 100 to the right edge at 639 is lit, on both rows.
TEST(DrawString, AnEndlessCountIsHeldAtItsLimit) {
  ScreenModel screen = DrawnFrom({100, 100}, "R99999999999999999999999999999 D5 L99999999999999999999999999999");
  PixelSet row = Steps({100, 100}, 1, 0, 539);       // to the right edge
  PixelSet lowerRow = Steps({100, 105}, 1, 0, 539);  // back from far off the screen, five rows lower
  EXPECT_EQ(Lit(screen), Union({row, lowerRow}));
  EXPECT_EQ(screen.PointX(), 100);
  EXPECT_EQ(screen.PointY(), 105);
}

TEST(DrawString, FromAPointThatIsNotFiniteDrawsNothing) {
  ScreenModel screen = DrawnFrom({0, 0}, "");
  // With a NaN x, no move has a finite start, so nothing is lit.
  screen.SetPoint(kNaN, 50);
  DrawCommandString(screen, "R10 D10");
  EXPECT_TRUE(Lit(screen).empty());
}

// --- lines

struct LineCase {
  const char* name;
  Pixel from, to;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class Lines : public testing::TestWithParam<LineCase> {};

// A line lights one pixel per step along its longer axis, and drawing it from either end lights
// the same pixels.
TEST_P(Lines, DrawBothEndsOnePixelPerStepTheSameInBothDirections) {
  const LineCase& c = GetParam();
  ScreenModel forward = Screen(ScreenMode::SixteenColour);
  DrawPixelLine(forward, {double(c.from.first), double(c.from.second)}, {double(c.to.first), double(c.to.second)}, 12);
  ScreenModel backward = Screen(ScreenMode::SixteenColour);
  DrawPixelLine(backward, {double(c.to.first), double(c.to.second)}, {double(c.from.first), double(c.from.second)}, 12);
  const PixelSet lit = Lit(forward);
  EXPECT_TRUE(lit.count(c.from)) << c.name << ": first end";
  EXPECT_TRUE(lit.count(c.to)) << c.name << ": second end";
  const int steps = std::max(std::abs(c.to.first - c.from.first), std::abs(c.to.second - c.from.second));
  // Steps are counted along the axis with the larger difference. For the shallow case that is |300
  // − 350| = 50, so 51 pixels.
  EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1)) << c.name;
  EXPECT_EQ(forward.Pixels(), backward.Pixels()) << c.name;
  EXPECT_EQ(forward.PixelAt(c.from.first, c.from.second), 12) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Lines,
    testing::Values(LineCase{"horizontal", {10, 10}, {300, 10}}, LineCase{"vertical", {5, 400}, {5, 3}},
                    LineCase{"diagonal", {0, 0}, {479, 479}}, LineCase{"shallow", {350, 138}, {300, 160}},
                    LineCase{"steep", {240, 180}, {228, 165}}, LineCase{"one pixel", {639, 479}, {639, 479}}),
    [](const auto& info) {
      // Spaces are replaced by underscores because parameter names in gtest may only hold letters,
      // digits and underscores.
      std::string name = info.param.name;
      for (char& c : name) c = c == ' ' ? '_' : c;
      return name;
    });

TEST(Line, TakesTheNearestPixelEachStepAHalfGoingToTheLargerCoordinate) {
  ScreenModel screen = Screen(ScreenMode::TwoColour);
  // y = 0.4x gives 0, 0.4, 0.8, 1.2, 1.6 and 2, which round to rows 0, 0, 1, 1, 2, 2.
  DrawPixelLine(screen, {0, 0}, {5, 2}, 1);    // y = 0.4 x
  // At x = 1, 2 and 3 the row is 10.25, 10.5 and 10.75. The tie at 10.5 goes to row 11.
  DrawPixelLine(screen, {0, 10}, {4, 11}, 1);  // y = 10 + x / 4, a half at x = 2
  EXPECT_EQ(Lit(screen), (PixelSet{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2},
                                   {0, 10}, {1, 10}, {2, 11}, {3, 11}, {4, 11}}));
}

TEST(Line, EndsAreTakenToTheNearestPixel) {
  ScreenModel screen = Screen(ScreenMode::TwoColour);
  // The ends round to (10, 20) and (12, 20): 9.5 goes up to 10, 20.49 down to 20, 12.4 to 12, and
  // 19.5 up to 20.
  DrawPixelLine(screen, {9.5, 20.49}, {12.4, 19.5}, 1);
  EXPECT_EQ(Lit(screen), Steps({10, 20}, 1, 0, 2));
}

// A line as the exact line's equation gives it, worked out per step in extended precision:
// for ends within 2^29 pixels every term is a whole number held exactly, so each step's
// nearest pixel is exact; beyond, it is what the extended arithmetic makes of it.
void LineByEquation(ScreenModel& screen, PixelPoint from, PixelPoint to, int colour) {
  Extended x0 = NearestPixel(from.x), y0 = NearestPixel(from.y);
  Extended x1 = NearestPixel(to.x), y1 = NearestPixel(to.y);
  // A steep line swaps its axes so that t always walks the longer axis, giving one pixel per step.
  const bool steep = std::abs(y1 - y0) > std::abs(x1 - x0);
  if (steep) {
    std::swap(x0, y0);
    std::swap(x1, y1);
  }
  // t walks the whole screen axis, and pixels outside the two ends are skipped. That clips the
  // line without computing where it crosses the edge.
  const int steps = steep ? screen.Height() : screen.Width();
  const int across = steep ? screen.Width() : screen.Height();
  for (int t = 0; t < steps; ++t) {
    if (t < std::min(x0, x1) || t > std::max(x0, x1)) continue;
    // This is the two-point form, with the division done last so that a numerator of whole numbers
    // stays exact. At t = x0 it reduces to y0. After the swap, x0 == x1 only when both ends are
    // the same pixel.
    const Extended other = x0 == x1 ? y0 : (y0 * x1 - y1 * x0 + t * (y1 - y0)) / (x1 - x0);
    const double pixel = NearestPixel(other);
    // The negated test also rejects a NaN result.
    if (!(pixel >= 0 && pixel < across)) continue;
    if (steep) {
      screen.SetPixel(static_cast<int>(pixel), t, colour);
    } else {
      screen.SetPixel(t, static_cast<int>(pixel), colour);
    }
  }
}

// Lines are stepped with whole numbers where their ends allow it; random lines of every
// slope and length through the screen, their ends on it, near it, about 2^29 pixels away or
// farther, fractional ends among them, must light the pixels of their equation.
TEST(Line, LightsThePixelsOfItsEquationForRandomEnds) {
  // The fixed seed draws the same 6000 lines on every run, so a failure can be reproduced.
  std::mt19937_64 random(20240611);
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  // Rounding to halves makes many ends land exactly on .5, which exercises the tie rule at the
  // ends.
  auto halves = [](double value) { return std::round(value * 2) / 2; };  // ties for the nearest pixel
  auto end = [&]() -> PixelPoint {
    // Case 0 puts ends on or near the screen, case 1 within 5000 pixels, case 2 around 2^29, case
    // 3 up to 2^70, and case 4 puts one coordinate just either side of 2^29.
    switch (random() % 5) {
      case 0: return {halves(uniform(-20, 660)), halves(uniform(-20, 500))};
      case 1: return {halves(uniform(-5000, 5000)), halves(uniform(-5000, 5000))};
      case 2: return {std::round(uniform(-1, 1) * 0x1p29), std::round(uniform(-1, 1) * 0x1p29)};
      case 3: {  // anywhere up to 2^70 pixels away
        auto far = [&] { return std::round(std::ldexp(uniform(-1, 1), static_cast<int>(random() % 71))); };
        return {far(), far()};
      }
      default: {  // one coordinate at the edge of whole-number stepping
        const double edge = (random() % 2 ? 1 : -1) * std::round(uniform(0x1p29 - 0x1p10, 0x1p29 + 0x1p10));
        const double other = std::round(uniform(-0x1p29, 0x1p29));
        return random() % 2 ? PixelPoint{edge, other} : PixelPoint{other, edge};
      }
    }
  };
  for (ScreenMode mode : {ScreenMode::TwoColour, ScreenMode::SixteenColour}) {
    ScreenModel stepped = Screen(mode);
    ScreenModel expected = Screen(mode);
    for (int i = 0; i < 6000; ++i) {
      // From one end through a point on the screen, on to an end short of that point or
      // beyond it; drawn from either end.
      const PixelPoint from = end();
      const PixelPoint through{uniform(0, 639), uniform(0, stepped.Height() - 1)};
      const double reach = uniform(0, 1.5);
      // With reach ≥ 0, `through` lies between the two ends before rounding, so most lines cross
      // the screen.
      PixelPoint to{halves(through.x + (through.x - from.x) * reach), halves(through.y + (through.y - from.y) * reach)};
      PixelPoint start = from;
      if (random() % 2) std::swap(start, to);
      DrawPixelLine(stepped, start, to, 1);
      LineByEquation(expected, start, to, 1);
      // ASSERT stops at the first differing line, so later lines are not compared against a screen
      // that is already wrong.
      ASSERT_TRUE(stepped.Pixels() == expected.Pixels())
          << "line " << i << " from (" << start.x << ", " << start.y << ") to (" << to.x << ", " << to.y << ")";
      // The two screens were just shown to be equal, so erasing the same line with colour 0 leaves
      // both blank for the next line.
      DrawPixelLine(stepped, start, to, 0);  // the same pixels on both: both blank again
      DrawPixelLine(expected, start, to, 0);
    }
  }
}

struct ClipCase {
  const char* name;
  PixelPoint from, to;
  std::function<bool(int x, int y)> lit;  // on the two-colour screen
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class ClippedLines : public testing::TestWithParam<ClipCase> {};

TEST_P(ClippedLines, DrawOnlyTheirPartOnTheScreen) {
  const ClipCase& c = GetParam();
  ScreenModel screen = Screen(ScreenMode::TwoColour);
  DrawPixelLine(screen, c.from, c.to, 1);
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      ASSERT_EQ(screen.PixelAt(x, y), c.lit(x, y) ? 1 : 0) << c.name << " at " << x << "," << y;
    }
  }
}

// Predicate for lines that should light nothing at all.
const auto kNone = [](int, int) { return false; };

INSTANTIATE_TEST_SUITE_P(
    OffTheScreen, ClippedLines,
    testing::Values(
        ClipCase{"across", {-1000, 50}, {1000, 50}, [](int, int y) { return y == 50; }},
        ClipCase{"far across", {-1e30, 50}, {1e30, 50}, [](int, int y) { return y == 50; }},
        ClipCase{"far down", {320, -1e20}, {320, 1e20}, [](int x, int) { return x == 320; }},
        ClipCase{"far diagonal", {-1e9, -1e9}, {1e9, 1e9}, [](int x, int y) { return x == y; }},
        ClipCase{"one end off", {600, 100}, {700, 100}, [](int x, int y) { return y == 100 && x >= 600; }},
        ClipCase{"beside the screen", {-10, -10}, {-1, 500}, kNone},
        ClipCase{"below the screen", {-1e30, 200}, {1e30, 250}, kNone},
        ClipCase{"not a number", {kNaN, 10}, {20, 10}, kNone},
        ClipCase{"infinite end", {0, 10}, {kInf, 10}, kNone},
        ClipCase{"infinite start", {10, -kInf}, {10, 10}, kNone}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// --- ellipses

struct EllipseCase {
  ScreenMode mode;
  Pixel centre;
  double radius;
  int halfWidth, halfHeight;
};

void PrintTo(const EllipseCase& c, std::ostream* os) {
  *os << "radius " << c.radius << " at (" << c.centre.first << ", " << c.centre.second << ")";
}

class Ellipses : public testing::TestWithParam<EllipseCase> {};

// The test checks the ellipse's extreme pixels, its mirror symmetry about the centre's row and
// column, and that its outline is closed.
TEST_P(Ellipses, ReachTheirRadiiAreSymmetricAndClosed) {
  const EllipseCase& c = GetParam();
  ScreenModel screen = Screen(c.mode);
  const auto [cx, cy] = c.centre;
  // The vertical radius is the radius times the mode's aspect. In the two-colour mode 40 becomes
  // 16 2/3, and each half-size is the radius rounded to the nearest pixel.
  DrawEllipse(screen, {double(cx), double(cy)}, c.radius, c.radius * VerticalAspect(c.mode), 1);
  const PixelSet lit = Lit(screen);
  ASSERT_FALSE(lit.empty());
  int left = cx, right = cx, top = cy, bottom = cy;
  for (auto [x, y] : lit) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
    // Every lit pixel must have its mirror lit, so the outline is symmetric about both axes
    // through the centre.
    EXPECT_TRUE(lit.count({2 * cx - x, y})) << "mirror of " << x << "," << y << " across the centre's column";
    EXPECT_TRUE(lit.count({x, 2 * cy - y})) << "mirror of " << x << "," << y << " across the centre's row";
  }
  EXPECT_EQ(left, cx - c.halfWidth);
  EXPECT_EQ(right, cx + c.halfWidth);
  EXPECT_EQ(top, cy - c.halfHeight);
  EXPECT_EQ(bottom, cy + c.halfHeight);
  for (Pixel extreme : {Pixel{cx - c.halfWidth, cy}, Pixel{cx + c.halfWidth, cy}, Pixel{cx, cy - c.halfHeight},
                        Pixel{cx, cy + c.halfHeight}}) {
    EXPECT_TRUE(lit.count(extreme)) << extreme.first << "," << extreme.second;
  }
  // With a half-height of 2 or more there is an inside to fill. A fill of colour 1 bounded by
  // colour 1 must then stay inside the outline.
  if (c.halfHeight >= 2) {
    FillRegion(screen, {double(cx), double(cy)}, 1, 1);
    EXPECT_EQ(screen.PixelAt(0, 0), 0) << "a fill inside leaked out of the outline";
    EXPECT_EQ(screen.PixelAt(cx, cy), 1) << "nothing inside the outline to fill";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Radii, Ellipses,
    testing::Values(EllipseCase{ScreenMode::TwoColour, {360, 115}, 40, 40, 17},  // vertical radius 16 2/3
                    EllipseCase{ScreenMode::TwoColour, {320, 100}, 6, 6, 3},     // 2.5 rounds up
                    EllipseCase{ScreenMode::TwoColour, {320, 100}, 200, 200, 83},
                    EllipseCase{ScreenMode::SixteenColour, {320, 240}, 100, 100, 100},
                    EllipseCase{ScreenMode::SixteenColour, {100, 100}, 7.4, 7, 7},
                    EllipseCase{ScreenMode::SixteenColour, {50, 60}, 0, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Ellipse, PartlyOffTheScreenDrawsWhatIsOnIt) {
  ScreenModel whole = Screen(ScreenMode::SixteenColour);
  DrawEllipse(whole, {320, 240}, 50, 50, 1);
  ScreenModel cut = Screen(ScreenMode::SixteenColour);
  DrawEllipse(cut, {-30, 240}, 50, 50, 1);  // the same circle, 350 pixels to the left
  PixelSet expected;
  for (auto [x, y] : Lit(whole)) {
    // Only the part at x ≥ 0 survives the shift of 350 pixels.
    if (x - 350 >= 0) expected.insert({x - 350, y});
  }
  EXPECT_EQ(Lit(cut), expected);
}

TEST(Ellipse, NothingIsDrawnForRadiiOrCentresBeyondReason) {
  // A huge, infinite, NaN or negative radius, and a NaN or far-off centre, must all leave the
  // screen blank.
  for (auto [centre, radius] : {std::pair{PixelPoint{320, 240}, 1e30}, std::pair{PixelPoint{1e30, 0}, 1e30},
                                std::pair{PixelPoint{320, 240}, kInf}, std::pair{PixelPoint{320, 240}, kNaN},
                                std::pair{PixelPoint{kNaN, 240}, 10.0}, std::pair{PixelPoint{320, 240}, -5.0}}) {
    ScreenModel screen = Screen(ScreenMode::SixteenColour);
    DrawEllipse(screen, centre, radius, radius, 1);
    EXPECT_TRUE(Lit(screen).empty()) << centre.x << "," << centre.y << " radius " << radius;
  }
}

// --- flood fill

// A box of colour 12 from (100, 50) to (200, 120) with a few other colours inside it.
ScreenModel BoxWithSpecks() {
  ScreenModel screen = Screen(ScreenMode::SixteenColour);
  for (auto [from, to] : {std::pair{PixelPoint{100, 50}, PixelPoint{200, 50}},
                          std::pair{PixelPoint{200, 50}, PixelPoint{200, 120}},
                          std::pair{PixelPoint{200, 120}, PixelPoint{100, 120}},
                          std::pair{PixelPoint{100, 120}, PixelPoint{100, 50}}}) {
    DrawPixelLine(screen, from, to, 12);
  }
  // Specks of colour 9 and 3 inside the box; the fill is expected to paint over both.
  screen.SetPixel(150, 80, 9);
  screen.SetPixel(151, 80, 3);
  return screen;
}

TEST(Fill, StopsAtItsBorderAndTakesInEveryOtherColour) {
  ScreenModel screen = BoxWithSpecks();
  // Arguments are the seed, the fill colour and the border colour. Every pixel that is not the
  // border colour is filled.
  FillRegion(screen, {120, 60}, 9, 12);
  for (int y = 0; y < screen.Height(); ++y) {
    for (int x = 0; x < screen.Width(); ++x) {
      const bool onBorder = ((x == 100 || x == 200) && y >= 50 && y <= 120) ||
                            ((y == 50 || y == 120) && x >= 100 && x <= 200);
      const bool inside = x > 100 && x < 200 && y > 50 && y < 120;
      ASSERT_EQ(screen.PixelAt(x, y), onBorder ? 12 : inside ? 9 : 0) << x << "," << y;
    }
  }
}

TEST(Fill, ColourNumbersKeepTheirLowFourBits) {
  ScreenModel expected = BoxWithSpecks();
  FillRegion(expected, {120, 60}, 9, 12);
  ScreenModel screen = BoxWithSpecks();
  // 25 keeps 9 and 44 keeps 12, so this must match the plain fill exactly.
  FillRegion(screen, {120, 60}, 9 + 16, 12 + 32);
  EXPECT_EQ(screen.Pixels(), expected.Pixels());
}

TEST(Fill, FromABorderPixelOrOffTheScreenDoesNothing) {
  for (PixelPoint seed : {PixelPoint{100, 80}, PixelPoint{-1, 10}, PixelPoint{640, 10}, PixelPoint{10, 480},
                          PixelPoint{10, -0.6}, PixelPoint{kNaN, 10}, PixelPoint{10, kInf}}) {
    ScreenModel screen = BoxWithSpecks();
    const std::vector<std::uint8_t> before = screen.Pixels();
    FillRegion(screen, seed, 9, 12);
    EXPECT_EQ(screen.Pixels(), before) << seed.x << "," << seed.y;
  }
}

TEST(Fill, AnOpenRegionFillsEverythingConnected) {
  ScreenModel screen = BoxWithSpecks();
  // With border colour 7 absent, every connected pixel is filled, including the box's colour-12
  // border and the specks: all 640 × 480 pixels.
  FillRegion(screen, {0, 0}, 9, 7);  // no pixel of colour 7 anywhere
  EXPECT_EQ(Lit(screen).size(), static_cast<std::size_t>(640 * 480));
  EXPECT_EQ(screen.PixelAt(100, 50), 9);
  EXPECT_EQ(screen.PixelAt(151, 80), 9);
}

TEST(Fill, GoesToFourNeighboursOnlySoADiagonalLineHoldsIt) {
  ScreenModel screen = Screen(ScreenMode::SixteenColour);
  // Neighbouring pixels of the diagonal touch only at corners, so a fill that spread diagonally
  // would leak through it.
  DrawPixelLine(screen, {0, 0}, {479, 479}, 12);
  FillRegion(screen, {0, 300}, 9, 12);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(screen.PixelAt(x, y), x == y ? 12 : x < y ? 9 : 0) << x << "," << y;
    }
  }
}

// --- the drawing operations, on a runtime

// Runs `draw` as a program's flow on a fresh runtime and gives back the screen it left.
ScreenModel AfterFlow(const std::function<void()>& draw) {
  // A fresh runtime for each flow, so no mode, window or graphics point is carried over from
  // another test.
  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
  runtime.RunFlow(draw);
  return runtime.Screen();
}

struct WorldCase {
  Number x, y;
  Pixel pixel;
};

void PrintTo(const WorldCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }

class WorldWindowMapping : public testing::TestWithParam<WorldCase> {};

TEST_P(WorldWindowMapping, PutsAPointOnItsNearestPixel) {
  const WorldCase& c = GetParam();
  // The window's corners given either way round.
  using Corners = std::array<Number, 4>;
  // The second set of corners is the same window given in the other order, so the corners may be
  // given either way round.
  for (const Corners& corners : {Corners{-3, 7, 12, -2}, Corners{12, -2, -3, 7}}) {
    ScreenModel screen = AfterFlow([&] {
      SetScreenMode(ScreenMode::SixteenColour);
      SetWorldWindow(corners[0], corners[1], corners[2], corners[3]);
      // The pixel takes colour 14, and the graphics point moves to that pixel.
      PlotPoint(c.x, c.y, 14);
    });
    EXPECT_EQ(Lit(screen), PixelSet{c.pixel}) << "(" << c.x << ", " << c.y << ") in window from " << corners[0];
    EXPECT_EQ(screen.PointX(), c.pixel.first);
    EXPECT_EQ(screen.PointY(), c.pixel.second);
  }
}

// Pixel nearest to ((x + 3) * 639 / 15, (7 - y) * 479 / 9).
INSTANTIATE_TEST_SUITE_P(
    UltrasonicWindow, WorldWindowMapping,
    testing::Values(WorldCase{-3, 7, {0, 0}}, WorldCase{12, 7, {639, 0}}, WorldCase{-3, -2, {0, 479}},
                    WorldCase{12, -2, {639, 479}}, WorldCase{0, 0, {128, 373}},     // 127.8, 372.56
                    WorldCase{0, 1, {128, 319}},                                     // 319.33
                    WorldCase{12.01f, 6.99f, {639, 1}},                              // 639.43, 0.53
                    WorldCase{2.5f, 2.5f, {234, 240}}),                              // 234.3, 239.5
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A point just off the window is not lit, but its pixel still becomes the graphics point. For
// example 12.02 maps to 639.85, which is pixel 640.
TEST(WorldWindow, PointsOffItsEdgesAreNotPlottedButBecomeTheGraphicsPoint) {
  struct OffCase {
    Number x, y;
    PixelPoint point;
  };
  for (const OffCase& c : {OffCase{12.02f, 0, {640, 373}}, OffCase{-3.02f, 0, {-1, 373}},
                           OffCase{0, 7.01f, {128, -1}}, OffCase{0, -2.01f, {128, 480}}}) {
    ScreenModel screen = AfterFlow([&] {
      SetScreenMode(ScreenMode::SixteenColour);
      SetWorldWindow(-3, 7, 12, -2);
      PlotPoint(c.x, c.y);
    });
    EXPECT_TRUE(Lit(screen).empty()) << c.x << "," << c.y;
    EXPECT_EQ(screen.PointX(), c.point.x) << c.x << "," << c.y;
    EXPECT_EQ(screen.PointY(), c.point.y) << c.x << "," << c.y;
  }
}

TEST(WorldWindow, LinesAreClippedAtTheEdges) {
  ScreenModel screen = AfterFlow([] {
    SetScreenMode(ScreenMode::SixteenColour);
    SetWorldWindow(-3, 7, 12, -2);
    // With no colour given, the line takes the foreground, which is 15 on the sixteen-colour
    // screen.
    DrawLine(-100, 0, 100, 0);           // the lower surface, foreground colour
    DrawLine(0, -1e30f, 0, 1e30f, 12);   // an upright through the whole window
  });
  PixelSet expected = Union({Steps({0, 373}, 1, 0, 639), Steps({128, 0}, 0, 1, 479)});
  EXPECT_EQ(Lit(screen), expected);
  EXPECT_EQ(screen.PixelAt(0, 373), 15);
  EXPECT_EQ(screen.PixelAt(128, 0), 12);
  // Where the two lines cross, the later upright's colour 12 wins.
  EXPECT_EQ(screen.PixelAt(128, 373), 12);
}

TEST(WorldWindow, FillsAWorldRegionUpToItsBorder) {
  ScreenModel screen = AfterFlow([] {
    SetScreenMode(ScreenMode::SixteenColour);
    SetWorldWindow(-3, 7, 12, -2);
    DrawLine(0, 0, 3, 0, 12);
    DrawLine(3, 0, 3, 3, 12);
    DrawLine(3, 3, 0, 3, 12);
    DrawLine(0, 3, 0, 0, 12);
    FloodFill(1.5f, 1.5f, 9, 12);
    // x 20 maps beyond column 639, so the second fill has no seed on the screen.
    FloodFill(20, 1.5f, 10, 12);  // off the screen: nothing
  });
  // (0, 0) is pixel (128, 373); (3, 3) is pixel (256, 213).
  EXPECT_EQ(screen.PixelAt(129, 372), 9);
  EXPECT_EQ(screen.PixelAt(255, 214), 9);
  EXPECT_EQ(screen.PixelAt(128, 300), 12);
  EXPECT_EQ(screen.PixelAt(257, 300), 0);
  EXPECT_EQ(screen.PixelAt(0, 0), 0);
}

// A line's end and a plotted point each become the graphics point where the next draw string
// starts.
TEST(DrawOperations, LinesAndPointsSetTheGraphicsPointWhereDrawStringsStart) {
  ScreenModel screen = AfterFlow([] {
    SetScreenMode(ScreenMode::TwoColour);
    DrawLine(10, 10, 20, 10);
    DrawCommands("D5");
    PlotPoint(100, 50);
    DrawCommands("R2");
  });
  EXPECT_EQ(Lit(screen), Union({Steps({10, 10}, 1, 0, 10), Steps({20, 10}, 0, 1, 5), Steps({100, 50}, 1, 0, 2)}));
}

TEST(DrawOperations, ColourNumbersKeepTheBitsTheScreenHas) {
  ScreenModel sixteen = AfterFlow([] {
    SetScreenMode(ScreenMode::SixteenColour);
    // The colour-10 line gives a background for the single pixels plotted over it.
    DrawLine(0, 0, 9, 0, 10);
    PlotPoint(5, 0, 16);   // 16 plots 0
    PlotPoint(6, 0, 30);   // 30 plots 14
    PlotPoint(7, 0);       // the foreground, 15
  });
  EXPECT_EQ(sixteen.PixelAt(4, 0), 10);
  EXPECT_EQ(sixteen.PixelAt(5, 0), 0);
  EXPECT_EQ(sixteen.PixelAt(6, 0), 14);
  EXPECT_EQ(sixteen.PixelAt(7, 0), 15);
  ScreenModel two = AfterFlow([] {
    SetScreenMode(ScreenMode::TwoColour);
    // On the two-colour screen only the lowest bit is kept: 2 plots 0 and 3 plots 1. The line
    // takes the foreground, 1.
    DrawLine(0, 0, 9, 0);
    PlotPoint(5, 0, 2);
    PlotPoint(12, 0, 3);
  });
  EXPECT_EQ(two.PixelAt(4, 0), 1);
  EXPECT_EQ(two.PixelAt(5, 0), 0);
  EXPECT_EQ(two.PixelAt(12, 0), 1);
}

TEST(DrawOperations, CircleIsFlattenedOnlyOnTheTwoColourScreen) {
  // The top is 115 − 17 on the flattened two-colour screen and 115 − 40 on the sixteen-colour one.
  for (auto [mode, top] : {std::pair{ScreenMode::TwoColour, 98}, std::pair{ScreenMode::SixteenColour, 75}}) {
    ScreenModel screen = AfterFlow([mode = mode] {
      SetScreenMode(mode);
      DrawCircle(360, 115, 40);
    });
    const PixelSet lit = Lit(screen);
    // Pixels are ordered by x first, so the set's first and last elements are the leftmost and
    // rightmost pixels: 320 and 400 in both modes.
    EXPECT_EQ(lit.begin()->first, 320);
    EXPECT_EQ(lit.rbegin()->first, 400);
    EXPECT_TRUE(lit.count({360, top})) << "top of the circle";
    EXPECT_FALSE(lit.count({360, top - 1}));
  }
}

TEST(DrawOperations, NotFiniteCoordinatesDrawNothing) {
  const Number nan = std::nanf("");
  const Number inf = std::numeric_limits<Number>::infinity();
  ScreenModel screen = AfterFlow([&] {
    SetScreenMode(ScreenMode::SixteenColour);
    PlotPoint(nan, 3);
    DrawLine(0, 0, inf, 0);
    DrawLine(-inf, 5, 0, 5);
    DrawCircle(100, nan, 10);
    DrawCircle(100, 100, inf);
    FloodFill(nan, 0, 9, 12);
    PlotPoint(inf, 0);
    DrawCommands("R10 D10");
    // With a window of no area, no point can be mapped to a pixel.
    SetWorldWindow(0, 0, 0, 0);  // no area: every point maps to no pixel
    PlotPoint(0, 0);
    DrawLine(1, 1, 2, 2);
  });
  EXPECT_TRUE(Lit(screen).empty());
}

// No screen mode is set, so the flow stays on the text screen and every graphics operation does
// nothing.
TEST(DrawOperations, TheTextScreenHasNoGraphics) {
  ScreenModel screen = AfterFlow([] {
    PlotPoint(10, 10);
    DrawLine(0, 0, 100, 100);
    DrawCircle(320, 200, 50);
    FloodFill(5, 5, 9, 12);
    DrawCommands("R100");
  });
  EXPECT_TRUE(Lit(screen).empty());
}

struct PaletteCase {
  int colour;
  long value;
  int entry;
  Rgb shown;
};

void PrintTo(const PaletteCase& c, std::ostream* os) { *os << "colour " << c.colour << " value " << c.value; }

class PaletteEntries : public testing::TestWithParam<PaletteCase> {};

// The value packs levels of 0 to 63: red in the low byte, green in the next and blue in the third.
// Each level is scaled to 0–255, so 4 becomes 16 and 63 becomes 255.
TEST_P(PaletteEntries, ShowLevelsOfSixtyThreeAsShadesOf255) {
  const PaletteCase& c = GetParam();
  ScreenModel screen = AfterFlow([&] {
    SetScreenMode(ScreenMode::SixteenColour);
    SetPaletteEntry(c.colour, c.value);
  });
  EXPECT_EQ(screen.Colour(c.entry), c.shown) << "colour " << c.colour << ", value " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PaletteEntries,
    testing::Values(PaletteCase{0, 4, 0, {16, 0, 0}},                                  // very dark red
                    PaletteCase{9, 63L << 8, 9, {0, 255, 0}},                          // green at full level
                    PaletteCase{1, 63L << 16 | 63L << 8 | 63, 1, {255, 255, 255}},
                    PaletteCase{2, 0, 2, {0, 0, 0}},
                    PaletteCase{3, 0xC0 | 4, 3, {16, 0, 0}},                           // bits 6 and 7 are no level
                    PaletteCase{16 + 5, 4L << 16, 5, {0, 0, 16}}),                     // colour 21 is entry 5
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
