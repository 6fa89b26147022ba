#pragma once
// Finds the tones of a recording by their envelope and measures each one. A tone is a stretch
// of loud samples without a quiet gap of 10 ms inside it (a sine is quiet near its zero
// crossings for far less); its length runs from its first to its last loud sample, and its
// pitch comes from the times of its rising zero crossings.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <vector>

struct MeasuredTone {
  double startSeconds = 0;
  double seconds = 0;
  double hertz = 0;
};

inline std::ostream& operator<<(std::ostream& out, const MeasuredTone& tone) {
  return out << "{at " << tone.startSeconds << " s: " << tone.seconds << " s, " << tone.hertz << " Hz}";
}

namespace tone_detail {

// Hertz from the rising zero crossings between two samples, each timed between the samples
// around it. A crossing counts only after the wave went well below zero, so noise near
// zero cannot add crossings.
inline double Pitch(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t last, int loud,
                    int rate) {
  std::vector<double> rises;
  bool wentBelow = false;
  for (std::size_t i = first + 1; i <= last; ++i) {
    const int before = samples[i - 1];
    const int after = samples[i];
    if (after < -loud / 2) wentBelow = true;
    if (wentBelow && before < 0 && after >= 0) {
      rises.push_back(static_cast<double>(i - 1) + static_cast<double>(before) / (before - after));
      wentBelow = false;
    }
  }
  if (rises.size() < 2) return 0;
  return static_cast<double>(rises.size() - 1) * rate / (rises.back() - rises.front());
}

}  // namespace tone_detail

inline std::vector<MeasuredTone> FindTones(const std::vector<std::int16_t>& samples, int rate) {
  // Loud is a quarter of the recording's peak, and never as low as the output's dither (a
  // unit or two), so a silent recording holds no tone.
  constexpr int kNoiseFloor = 64;
  int peak = 0;
  for (std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  const int loud = std::max(peak / 4, kNoiseFloor);
  const std::size_t gap = static_cast<std::size_t>(rate / 100);
  auto isLoud = [&](std::size_t i) { return std::abs(static_cast<int>(samples[i])) > loud; };

  std::vector<MeasuredTone> tones;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (!isLoud(i)) continue;
    const std::size_t first = i;
    std::size_t last = i;
    for (; i < samples.size() && i - last <= gap; ++i) {
      if (isLoud(i)) last = i;
    }
    tones.push_back({static_cast<double>(first) / rate, static_cast<double>(last + 1 - first) / rate,
                     tone_detail::Pitch(samples, first, last, loud, rate)});
    i = last;
  }
  return tones;
}
