/*
 * Converts the model's colour numbers to shown colours only for the band of pixel rows that
 * changed since the last Take. It keeps its own copy of the numbers and the shown palette to
 * compare against, and Row reads the converted result.
 */
#include "platform/shown_frame.h"

#include <algorithm>
#include <cstring>

ShownFrame::Rows ShownFrame::Take(const ScreenModel& screen, bool whole) {
  const std::array<Rgb, 16> palette = screen.ShownPalette();
  const std::vector<std::uint8_t>& pixels = screen.Pixels();
  // A new size or palette makes every kept row stale. The first call always counts as whole,
  // because the kept width starts at 0.
  whole = whole || screen.Width() != width_ || screen.Height() != height_ || palette != palette_;
  width_ = screen.Width();
  height_ = screen.Height();
  palette_ = palette;

  auto sameRow = [&](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * width_;
    return std::memcmp(&pixels[at], &pixels_[at], width_) == 0;
  };
  int first = 0;
  int last = height_ - 1;
  // The band is trimmed from both ends, so unchanged rows inside it are still converted.
  if (!whole) {
    while (first <= last && sameRow(first)) ++first;
    while (last >= first && sameRow(last)) --last;
  }
  if (first > last) return {};

  pixels_.resize(pixels.size());
  rgb_.resize(pixels.size());
  const std::size_t from = static_cast<std::size_t>(first) * width_;
  const std::size_t to = static_cast<std::size_t>(last + 1) * width_;
  std::copy(pixels.begin() + from, pixels.begin() + to, pixels_.begin() + from);
  screen.ToRgb(from, to, &rgb_[from]);
  return {first, last - first + 1};
}
