#pragma once
// The frame a window last showed of the screen model, kept so that the next frame converts
// and draws only the rows of pixels that changed: a typed character's echo is one text row,
// not the whole screen. Pure: the window locks the model around Take.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/screen_model.h"

class ShownFrame {
 public:
  // A band of pixel rows, top row first; empty when nothing changed.
  struct Rows {
    int first = 0;
    int count = 0;
  };

  // Takes the model's pixels in the colours they show. Returns the rows that differ from the
  // frame taken before: all of them when `whole` is asked, or the size or palette changed.
  Rows Take(const ScreenModel& screen, bool whole);
  // Row `y` of the frame taken last, `Width()` pixels.
  const Rgb* Row(int y) const { return &rgb_[static_cast<std::size_t>(y) * width_]; }
  int Width() const { return width_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;  // colour numbers, as the model holds them
  std::array<Rgb, 16> palette_{};
  std::vector<Rgb> rgb_;
};
