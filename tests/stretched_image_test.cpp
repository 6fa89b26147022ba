#include "platform/stretched_image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/printer_page.h"
#include "screen_scenario.h"

namespace {

constexpr ImageSize kSheet{PrinterSheet::kWidth, PrinterSheet::kHeight};

// A printable area and the size of the image stretched over it at 300 dots an inch.
struct AreaCase {
  const char* name;
  double widthInches, heightInches;
  ImageSize expected;
};
void PrintTo(const AreaCase& value, std::ostream* out) { *out << value.name; }

const AreaCase kAreas[] = {
    {"A4WithoutMargins", 595.0 / 72, 842.0 / 72, {2479, 3508}},
    {"LetterLessQuarterInchMargins", 8.0, 10.5, {2400, 3150}},
    {"LandscapeLetter", 11.0, 8.5, {3300, 2550}},
    {"TheSheetsOwnSize", 640.0 / 300, 960.0 / 300, {640, 960}},
    // Fewer dots than the sheet has pixels would lose some: scaled up, proportions kept.
    {"SmallerThanTheSheet", 2.0, 3.0, {640, 960}},
    {"NarrowerThanTheSheet", 1.0, 6.0, {640, 3840}},
    {"OneToTwoDotsAPixel", 3.0, 4.5, {900, 1350}},
};

class StretchedImageTest : public ::testing::TestWithParam<AreaCase> {};

TEST_P(StretchedImageTest, SizeTakesTheAreasProportions) {
  const AreaCase& area = GetParam();
  ImageSize size = StretchedSize(area.widthInches, area.heightInches, 300, kSheet);
  EXPECT_EQ(size.width, area.expected.width);
  EXPECT_EQ(size.height, area.expected.height);
  EXPECT_LE(std::abs(size.width - size.height * area.widthInches / area.heightInches), 1.0) << "not the area's shape";
}

// Every pixel of the sheet must stay a sharp block of whole dots, and the dot under the
// centre of each pixel's place on the stretched image must be that pixel.
TEST_P(StretchedImageTest, EachPixelBecomesABlockOfWholeDots) {
  ImageSize to = GetParam().expected;
  // Neighbouring pixels all differ, so a run of equal dots is one pixel's block.
  std::vector<std::uint8_t> sheet(static_cast<std::size_t>(kSheet.width) * kSheet.height);
  for (int y = 0; y < kSheet.height; ++y) {
    for (int x = 0; x < kSheet.width; ++x) sheet[y * kSheet.width + x] = static_cast<std::uint8_t>(x * 7 + y * 13);
  }
  std::vector<std::uint8_t> dots = StretchImage(sheet, kSheet, to);
  ASSERT_EQ(dots.size(), static_cast<std::size_t>(to.width) * to.height);
  auto dot = [&](int x, int y) { return dots[static_cast<std::size_t>(y) * to.width + x]; };

  int wrong = 0;
  for (int y = 0; y < kSheet.height; ++y) {
    int dotY = static_cast<int>((y + 0.5) * to.height / kSheet.height);
    for (int x = 0; x < kSheet.width; ++x) {
      int dotX = static_cast<int>((x + 0.5) * to.width / kSheet.width);
      wrong += dot(dotX, dotY) != sheet[y * kSheet.width + x];
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels not found under their centres";

  // A block is as wide as the stretch rounded down or up: no pixel dropped, none smeared.
  auto expectRuns = [](const char* direction, int dotCount, int pixelCount, auto&& at) {
    int shortest = dotCount / pixelCount;
    int longest = (dotCount + pixelCount - 1) / pixelCount;
    int runs = 0;
    for (int start = 0, end; start < dotCount; start = end, ++runs) {
      for (end = start + 1; end < dotCount && at(end) == at(start);) ++end;
      ASSERT_GE(end - start, shortest) << direction << " block at dot " << start;
      ASSERT_LE(end - start, longest) << direction << " block at dot " << start;
    }
    EXPECT_EQ(runs, pixelCount) << direction;
  };
  for (int y : {0, to.height / 2, to.height - 1}) {
    expectRuns("across", to.width, kSheet.width, [&](int x) { return dot(x, y); });
  }
  for (int x : {0, to.width / 2, to.width - 1}) {
    expectRuns("down", to.height, kSheet.height, [&](int y) { return dot(x, y); });
  }
}

INSTANTIATE_TEST_SUITE_P(Areas, StretchedImageTest, ::testing::ValuesIn(kAreas), CaseName());

}  // namespace
