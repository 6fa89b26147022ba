/*
 * Turns pixel buffers into PNG bytes through libpng and writes them to a file. Both writers encode
 * the whole image into memory first, through EncodeToMemory, and only then pass the bytes to
 * WriteFile, so an encoding that fails throws before any file is written. EncodePngGrey is the
 * same encoding without the write. RGB pixels go in as three bytes each, which the static_assert
 * on Rgb holds to.
 */
#include "platform/png_file.h"

#include <png.h>

#include <stdexcept>

#include "platform/file_output.h"

namespace {

// Encodes rows of `channels` bytes a pixel through libpng, handing the bytes to `write`.
template <typename Write>
void Encode(int width, int height, int channels, const std::uint8_t* data, Write&& write) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) throw std::runtime_error("png: out of memory");
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here with setjmp returning nonzero; both structs are
  // then freed and the failure becomes a std::runtime_error.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png: encoding failed");
  }
  // The address of `write` travels as libpng's io pointer, and the callback casts it back, so any
  // callable taking (bytes, length) can receive the output; no flush function is given.
  png_set_write_fn(
      png, &write,
      [](png_structp p, png_bytep bytes, png_size_t length) {
        (*static_cast<Write*>(png_get_io_ptr(p)))(bytes, length);
      },
      nullptr);
  png_set_IHDR(png, info, width, height, 8, channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    // Each row starts y * width * channels bytes in: for an RGB image 640 wide, row 2 starts at
    // byte 3840.
    png_write_row(png, const_cast<png_bytep>(data + static_cast<std::size_t>(y) * width * channels));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

std::vector<std::uint8_t> EncodeToMemory(int width, int height, int channels, const std::uint8_t* data) {
  std::vector<std::uint8_t> bytes;
  Encode(width, height, channels, data,
         [&bytes](const std::uint8_t* chunk, std::size_t length) { bytes.insert(bytes.end(), chunk, chunk + length); });
  return bytes;
}

void WritePng(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

}  // namespace

void WritePngRgb(const std::string& path, int width, int height, const std::vector<Rgb>& pixels) {
  static_assert(sizeof(Rgb) == 3);
  WritePng(path, EncodeToMemory(width, height, 3, reinterpret_cast<const std::uint8_t*>(pixels.data())));
}

void WritePngGrey(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
  WritePng(path, EncodePngGrey(width, height, pixels));
}

std::vector<std::uint8_t> EncodePngGrey(int width, int height, const std::vector<std::uint8_t>& pixels) {
  return EncodeToMemory(width, height, 1, pixels.data());
}
