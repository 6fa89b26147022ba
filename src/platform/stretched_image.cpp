/*
 * Sizes a printable area in dots, scaled up so that a given image fits, and stretches an image
 * onto that size by nearest neighbour. StretchedSize picks the target, and StretchImage fills it
 * by sampling under each dot's centre.
 */
#include "platform/stretched_image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

ImageSize StretchedSize(double widthInches, double heightInches, double dotsPerInch, ImageSize least) {
  double width = widthInches * dotsPerInch;
  double height = heightInches * dotsPerInch;
  // For example, 2 by 1 inches at 300 dpi is 600 by 300 dots. A least of 640 by 400 gives a scale
  // of max(1, 1.067, 1.333) = 1.333, so the result is 800 by 400.
  double scale = std::max({1.0, least.width / width, least.height / height});
  return {static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))};
}

namespace {

// The pixel under the centre of dot `dot`, of `dots` over `pixels`.
int PixelUnder(int dot, int dots, int pixels) {
  // Doubled so that the centre stays an integer. Dot 1 of 3 over 2 pixels gives 3*2/6 = 1, and dot
  // 2 gives 10/6 = 1.
  return static_cast<int>((2 * static_cast<std::int64_t>(dot) + 1) * pixels / (2 * static_cast<std::int64_t>(dots)));
}

}  // namespace

std::vector<std::uint8_t> StretchImage(const std::vector<std::uint8_t>& pixels, ImageSize from, ImageSize to) {
  std::vector<int> column(static_cast<std::size_t>(to.width));
  for (int x = 0; x < to.width; ++x) column[x] = PixelUnder(x, to.width, from.width);
  std::vector<std::uint8_t> dots(static_cast<std::size_t>(to.width) * to.height);
  int previousRow = -1;
  for (int y = 0; y < to.height; ++y) {
    std::uint8_t* out = &dots[static_cast<std::size_t>(y) * to.width];
    int row = PixelUnder(y, to.height, from.height);
    // Neighbouring dot rows over the same pixel row copy the row just built instead of sampling it
    // again.
    if (row == previousRow) {
      std::memcpy(out, out - to.width, static_cast<std::size_t>(to.width));  // the same row of pixels again
    } else {
      const std::uint8_t* in = &pixels[static_cast<std::size_t>(row) * from.width];
      for (int x = 0; x < to.width; ++x) out[x] = in[column[x]];
    }
    previousRow = row;
  }
  return dots;
}
