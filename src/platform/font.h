#pragma once
// Code page 437 glyphs, 8 pixels wide; each row a byte, most significant bit leftmost.
#include <cstddef>
#include <cstdint>

struct Font {
  int height;                  // 8 or 16
  const std::uint8_t* glyphs;  // 256 * height bytes

  const std::uint8_t* Glyph(unsigned char code) const { return glyphs + code * height; }

  // Paints a character's cell, 8 bytes wide, from its top left byte `cell`, with rows
  // `stride` bytes apart: `ink` where the glyph is set, `paper` elsewhere.
  void Paint(unsigned char code, std::uint8_t* cell, std::size_t stride, std::uint8_t ink, std::uint8_t paper) const {
    const std::uint8_t* glyph = Glyph(code);
    for (int y = 0; y < height; ++y, cell += stride) {
      for (int x = 0; x < 8; ++x) cell[x] = (glyph[y] & (0x80 >> x)) ? ink : paper;
    }
  }
};

const Font& Font8x16();
const Font& Font8x8();
