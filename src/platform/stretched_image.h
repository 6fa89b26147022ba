#pragma once
// The printer sheet's image stretched over a printable area. At a printer's resolution each
// of the sheet's pixels becomes a block of whole dots (nearest neighbour, so the character
// cells stay sharp), and the image takes the area's proportions, so that a printer fitting
// it to the area covers the area in both directions.
#include <cstdint>
#include <vector>

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The dots of an image covering `widthInches` by `heightInches` (both above 0) at
// `dotsPerInch`, scaled up, proportions kept, where needed to have at least `least`'s dots
// in each direction, so that no pixel of a `least`-sized image is lost.
ImageSize StretchedSize(double widthInches, double heightInches, double dotsPerInch, ImageSize least);

// `pixels` (one byte a pixel, `from` in size) stretched to `to`, which is at least as large:
// each dot takes the pixel under its centre.
std::vector<std::uint8_t> StretchImage(const std::vector<std::uint8_t>& pixels, ImageSize from, ImageSize to);
