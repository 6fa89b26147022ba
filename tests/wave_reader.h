#pragma once
// Reads the samples of a 16-bit mono wave recording from its chunks. A recording streamed
// into a pipe keeps the writer's placeholder sizes (0xFFFFFFFF), since it cannot seek back to
// fill them in, so a chunk that claims more than was written runs to the end of the bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct WaveRecording {
  bool ok = false;
  std::string problem;  // why the bytes could not be read, when not ok
  int rate = 0;         // samples a second
  std::vector<std::int16_t> samples;
};

namespace wave_detail {

inline std::uint32_t Little(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace wave_detail

inline WaveRecording ReadWave(std::string_view bytes) {
  using wave_detail::Little;
  constexpr std::uint32_t kPcm = 1;
  constexpr std::uint32_t kExtensible = 0xFFFE;  // the real format is the first field of its sub-format
  WaveRecording wave;
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    wave.problem = "no RIFF/WAVE header";
    return wave;
  }
  bool formatRead = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view id = bytes.substr(at, 4);
    std::size_t size = std::min<std::size_t>(Little(bytes, at + 4, 4), bytes.size() - at - 8);
    std::string_view body = bytes.substr(at + 8, size);
    if (id == "fmt " && body.size() >= 16) {
      std::uint32_t format = Little(body, 0, 2);
      if (format == kExtensible && body.size() >= 26) format = Little(body, 24, 2);
      if (format != kPcm || Little(body, 2, 2) != 1 || Little(body, 14, 2) != 16) {
        wave.problem = "not 16-bit mono PCM";
        return wave;
      }
      wave.rate = static_cast<int>(Little(body, 4, 4));
      formatRead = true;
    } else if (id == "data") {
      if (!formatRead) {
        wave.problem = "data before the format";
        return wave;
      }
      for (std::size_t i = 0; i + 1 < body.size(); i += 2) {
        wave.samples.push_back(static_cast<std::int16_t>(Little(body, i, 2)));
      }
      wave.ok = true;
      return wave;
    }
    at += 8 + size + size % 2;  // chunks are padded to an even length
  }
  wave.problem = "no data chunk";
  return wave;
}
