// The joint sketches of the seven weld-metal screens, pixel by pixel: each screen is started
// from the menu and left at its first prompt, and every pixel below that prompt's row is
// compared with the lines the sketch is made of, worked out here from their end points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "screen_scenario.h"

namespace {

using Pixel = std::pair<int, int>;  // x, y
using PixelSet = std::set<Pixel>;

// The first pixel row below the first prompt's text row.
constexpr int kBelowFirstRow = 8;

// The pixels a sketch must light. Where a line passes exactly halfway between two pixels,
// which of the two is lit is the platform's choice: exactly one of them must be.
class ExpectedSketch {
 public:
  // A straight line with both end pixels: one pixel per step along its longer axis, at the
  // pixel nearest to the true line.
  void Line(int x1, int y1, int x2, int y2) {
    const int dx = x2 - x1, dy = y2 - y1;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const int steps = alongX ? std::abs(dx) : std::abs(dy);
    const int major = alongX ? dx : dy, minor = alongX ? dy : dx;
    for (int k = 0; k <= steps; ++k) {
      // The minor offset is minor * k / steps, an exact fraction: split it into the nearest
      // whole number or, at a half, both neighbours.
      const int numerator = minor * k;
      const int below = FloorDiv(numerator, steps);
      const int remainder2 = 2 * (numerator - below * steps);  // a half step when equal to `steps`
      const int along = (alongX ? x1 : y1) + (major < 0 ? -k : k);
      auto at = [&](int offset) {
        const int across = (alongX ? y1 : x1) + offset;
        return alongX ? Pixel{along, across} : Pixel{across, along};
      };
      if (remainder2 == steps) {
        ties_.push_back({at(below), at(below + 1)});
      } else {
        lit_.insert(at(remainder2 < steps ? below : below + 1));
      }
    }
  }

  void Polyline(std::initializer_list<Pixel> corners) {
    const std::vector<Pixel> points(corners);
    for (std::size_t i = 1; i < points.size(); ++i) {
      Line(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second);
    }
  }

  void Rectangle(int left, int top, int right, int bottom) {
    Polyline({{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
  }

  // Compares every pixel from `firstY` down, leaving out those `ignore` accepts.
  ::testing::AssertionResult Matches(const ScreenModel& screen, int firstY,
                                     const std::function<bool(Pixel)>& ignore) const {
    std::ostringstream faults;
    int count = 0;
    auto fault = [&](const std::string& what, Pixel pixel) {
      if (++count <= 10) faults << "\n  " << what << " (" << pixel.first << ", " << pixel.second << ")";
    };
    PixelSet mayBeLit;
    for (const auto& [first, second] : ties_) {
      mayBeLit.insert(first);
      mayBeLit.insert(second);
      const bool firstLit = screen.PixelAt(first.first, first.second) != 0;
      const bool secondLit = screen.PixelAt(second.first, second.second) != 0;
      if (!firstLit && !secondLit) fault("neither lit of the half-way pair at", first);
      if (firstLit && secondLit && !lit_.count(first) && !lit_.count(second)) {
        fault("both lit of the half-way pair at", first);
      }
    }
    for (int y = firstY; y < screen.Height(); ++y) {
      for (int x = 0; x < screen.Width(); ++x) {
        const Pixel pixel{x, y};
        if (ignore(pixel)) continue;
        const bool isLit = screen.PixelAt(x, y) != 0;
        if (lit_.count(pixel) && !isLit) fault("dark", pixel);
        if (!lit_.count(pixel) && !mayBeLit.count(pixel) && isLit) fault("lit", pixel);
      }
    }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ, the first:" << faults.str();
  }

 private:
  static int FloorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
  }

  PixelSet lit_;
  std::vector<std::pair<Pixel, Pixel>> ties_;
};

struct Sketch {
  const char* name;
  const char* option;  // the menu keys that start the screen
  std::function<void(ExpectedSketch&)> lines;
};

void PrintTo(const Sketch& sketch, std::ostream* out) { *out << sketch.name; }

// The single-vee and single-bevel screens' left plate.
void BevelledLeftPlate(ExpectedSketch& sketch) {
  sketch.Line(10, 180, 240, 180);
  sketch.Line(240, 180, 240, 175);
  sketch.Line(240, 175, 228, 165);
  sketch.Line(228, 165, 10, 165);
  sketch.Line(10, 165, 10, 180);
}

const Sketch kSketches[] = {
    {"FilletWeld", "4\r",
     [](ExpectedSketch& sketch) {
       sketch.Rectangle(200, 160, 500, 180);  // base plate
       sketch.Rectangle(350, 90, 385, 160);   // upright plate
       sketch.Polyline({{350, 160}, {350, 138}, {300, 160}, {350, 160}});
     }},
    {"SingleVeeGroove", "5\r",
     [](ExpectedSketch& sketch) {
       BevelledLeftPlate(sketch);
       sketch.Line(250, 180, 475, 180);
       sketch.Line(250, 180, 250, 175);
       sketch.Line(250, 175, 262, 165);
       sketch.Line(262, 165, 475, 165);
       sketch.Line(475, 165, 475, 180);
     }},
    {"DoubleVeeGroove", "6\r",
     [](ExpectedSketch& sketch) {
       sketch.Polyline({{10, 180}, {240, 180}, {260, 160}, {260, 150}, {240, 130}, {10, 130}, {10, 180}});
       sketch.Polyline({{300, 180}, {530, 180}, {530, 130}, {300, 130}, {280, 150}, {280, 160}, {300, 180}});
     }},
    {"SingleBevelGroove", "7\r",
     [](ExpectedSketch& sketch) {
       BevelledLeftPlate(sketch);
       sketch.Line(250, 180, 475, 180);
       sketch.Line(250, 180, 250, 165);
       sketch.Line(250, 165, 475, 165);
       sketch.Line(475, 165, 475, 180);
     }},
    {"DoubleBevelGroove", "8\r",
     [](ExpectedSketch& sketch) {
       sketch.Polyline({{10, 180}, {240, 180}, {265, 165}, {265, 160}, {240, 145}, {10, 145}, {10, 180}});
       sketch.Rectangle(280, 145, 480, 180);
     }},
    {"SquareGroove", "10\r",
     [](ExpectedSketch& sketch) {
       sketch.Rectangle(10, 165, 210, 180);
       sketch.Rectangle(225, 165, 425, 180);
     }},
};

class WeldMetalSketch : public ::testing::TestWithParam<Sketch> {};

TEST_P(WeldMetalSketch, LightsExactlyThePixelsOfItsLines) {
  const Sketch& sketch = GetParam();
  ExpectedSketch expected;
  sketch.lines(expected);
  Scenario run = RunProgram(sketch.option);
  ASSERT_EQ(run.screen.Mode(), ScreenMode::TwoColour);
  EXPECT_TRUE(expected.Matches(run.screen, kBelowFirstRow, [](Pixel) { return false; }));
}

INSTANTIATE_TEST_SUITE_P(Screens, WeldMetalSketch, ::testing::ValuesIn(kSketches), CaseName());

// The plug-weld sketch: four rectangles exactly, and the hole's ellipse, whose pixels are the
// platform's choice, checked for its extent, its closed outline and its symmetry.
TEST(PlugWeldsSketch, FourRectanglesAroundAnEllipseOfTheHolesSize) {
  ExpectedSketch rectangles;
  rectangles.Rectangle(240, 70, 480, 160);   // the plate seen from above
  rectangles.Rectangle(240, 168, 320, 183);  // the holed plate in section, left of the hole
  rectangles.Rectangle(400, 168, 480, 183);  // and right of it
  rectangles.Rectangle(240, 185, 480, 195);  // the plate underneath
  Scenario run = RunProgram("9\r");
  ASSERT_EQ(run.screen.Mode(), ScreenMode::TwoColour);

  // Centre (360, 115); radii 40 across and 40 x 5/12 = 16 2/3 up and down.
  constexpr int kLeft = 320, kRight = 400, kCentreX = 360, kCentreY = 115;
  auto inEllipseBox = [&](Pixel pixel) {
    return pixel.first >= kLeft && pixel.first <= kRight && pixel.second >= kCentreY - 17 &&
           pixel.second <= kCentreY + 17;
  };
  EXPECT_TRUE(rectangles.Matches(run.screen, kBelowFirstRow, inEllipseBox)) << "outside the ellipse's box";

  PixelSet ellipse;
  for (int y = kCentreY - 17; y <= kCentreY + 17; ++y) {
    for (int x = kLeft; x <= kRight; ++x) {
      if (run.screen.PixelAt(x, y) != 0) ellipse.insert({x, y});
    }
  }
  ASSERT_FALSE(ellipse.empty());
  for (const Pixel& pixel : ellipse) {
    EXPECT_TRUE(ellipse.count({2 * kCentreX - pixel.first, pixel.second}))
        << "no mirror across x 360 of (" << pixel.first << ", " << pixel.second << ")";
    EXPECT_TRUE(ellipse.count({pixel.first, 2 * kCentreY - pixel.second}))
        << "no mirror across y 115 of (" << pixel.first << ", " << pixel.second << ")";
  }
  EXPECT_TRUE(ellipse.count({kLeft, kCentreY})) << "leftmost pixel at x 320";
  EXPECT_TRUE(ellipse.count({kRight, kCentreY})) << "rightmost pixel at x 400";
  const int top = std::min_element(ellipse.begin(), ellipse.end(), [](const Pixel& a, const Pixel& b) {
                    return a.second < b.second;
                  })->second;
  EXPECT_TRUE(top == kCentreY - 17 || top == kCentreY - 16) << "top at y " << top;
  EXPECT_TRUE(ellipse.count({kCentreX, top})) << "top pixel on the centre's column";
  // A closed outline: every column of its width and every row of its height has a pixel.
  for (int x = kLeft; x <= kRight; ++x) {
    EXPECT_TRUE(std::any_of(ellipse.begin(), ellipse.end(), [x](const Pixel& p) { return p.first == x; }))
        << "column " << x;
  }
  for (int y = top; y <= 2 * kCentreY - top; ++y) {
    EXPECT_TRUE(std::any_of(ellipse.begin(), ellipse.end(), [y](const Pixel& p) { return p.second == y; }))
        << "row " << y;
  }
}

// Text printed over the sketch replaces it in the cells it covers and nowhere else: the
// third asking of the fillet screen's question stands on row 12, beside the upright plate.
TEST(FilletWeldSketch, AnAnswerTypedOverItReplacesItCellByCell) {
  // "WOULD YOU LIKE TO CONTINUE ? " takes columns 1 to 29; 15 N take columns 30 to 44.
  Scenario run = RunProgram("4\r\r\rX\rX\rNNNNNNNNNNNNNNN");
  ASSERT_EQ(run.Row(12), Padded("WOULD YOU LIKE TO CONTINUE ? NNNNNNNNNNNNNNN"));
  // Column 44 (x 344 to 351) covers the upright plate's left edge at x 350 on rows 88 to 95:
  // the cell now holds the glyph N exactly as the one in row 1, column 2 ("ENTER").
  for (int dy = 0; dy < 8; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      EXPECT_EQ(run.screen.PixelAt(43 * 8 + dx, 11 * 8 + dy), run.screen.PixelAt(8 + dx, dy))
          << "pixel (" << 43 * 8 + dx << ", " << 11 * 8 + dy << ")";
    }
  }
  // The plate's top edge right of that cell, and its left edge below the row, stay drawn.
  for (int x = 352; x <= 385; ++x) EXPECT_NE(run.screen.PixelAt(x, 90), 0) << "top edge at x " << x;
  for (int y = 96; y <= 160; ++y) EXPECT_NE(run.screen.PixelAt(350, y), 0) << "left edge at y " << y;
}

}  // namespace
