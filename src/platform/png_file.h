#pragma once
// Writing pixels to PNG files (the headless driver's screens and printer pages).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_model.h"

// Throws std::runtime_error ("PATH: reason") when the file cannot be written, to its close.
void WritePngRgb(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);
void WritePngGrey(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels);
// Encodes to memory (the printer sends pages without a temporary file).
std::vector<std::uint8_t> EncodePngGrey(int width, int height, const std::vector<std::uint8_t>& pixels);
