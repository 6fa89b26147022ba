#pragma once
// Code page 437 glyphs, 8 pixels wide; each row a byte, most significant bit leftmost.
#include <cstdint>

struct Font {
  int height;                  // 8 or 16
  const std::uint8_t* glyphs;  // 256 * height bytes

  const std::uint8_t* Glyph(unsigned char code) const { return glyphs + code * height; }
};

const Font& Font8x16();
const Font& Font8x8();
