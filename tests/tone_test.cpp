// The beep through OpenAL Soft: its wave-file output records what the program plays, and the
// test reads the samples back and measures every tone in them.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "pipe_capture.h"
#include "real_parts.h"
#include "screen_scenario.h"
#include "tone_finder.h"
#include "wave_reader.h"

namespace {

using real::TempDir;

constexpr double kBeepHertz = 783.99;
constexpr double kBeepSeconds = 0.2;

// Tones as a recording holds them: each after a stretch of dithered silence.
struct TonePart {
  double silenceSeconds;
  double hertz;
  double seconds;
};

std::vector<std::int16_t> Recording(const std::vector<TonePart>& parts, int rate) {
  std::vector<std::int16_t> samples;
  for (const TonePart& part : parts) {
    for (int i = 0; i < std::lround(part.silenceSeconds * rate); ++i) samples.push_back(i % 3 - 1);
    for (int i = 0; i < std::lround(part.seconds * rate); ++i) {
      double phase = 2 * std::numbers::pi * part.hertz * i / rate;
      samples.push_back(static_cast<std::int16_t>(std::lround(8000 * std::sin(phase))));
    }
  }
  samples.insert(samples.end(), 500, 1);
  return samples;
}

// The measuring that the real recording relies on: tones a few milliseconds apart stay two,
// and each keeps its own length and pitch.
TEST(Tone, TonesAreFoundAndMeasuredInARecording) {
  constexpr int kRate = 44100;
  std::vector<TonePart> parts = {{0.3, kBeepHertz, kBeepSeconds}, {0.03, 440, 0.5}, {0.015, 1000, 0.05}};
  std::vector<MeasuredTone> tones = FindTones(Recording(parts, kRate), kRate);
  ASSERT_EQ(tones.size(), parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    EXPECT_NEAR(tones[i].seconds, parts[i].seconds, 0.001) << tones[i];
    EXPECT_NEAR(tones[i].hertz, parts[i].hertz, 0.5) << tones[i];
  }
  EXPECT_TRUE(FindTones(Recording({{1, 0, 0}}, kRate), kRate).empty()) << "dither alone is no tone";
}

// The ultrasonic simulation twice on the third leg, which beeps: angle 60, thickness 0.5,
// sound path 3.
const std::string kThirdLeg = Answered({"3", "60", ".5", "60", "", "", "1"});
const std::string kTwoBeepKeys = Answered({"12", ""}) + kThirdLeg + Answered({"y"}) + kThirdLeg;

// The program pauses the sound device after each beep. On a pause OpenAL Soft's wave writer
// fills in the sizes in the file's header and leaves the file position just behind them, so
// the next beep overwrites the header and the beep before it. Written into a pipe, where it
// cannot seek, the recording stays whole.
TEST(Tone, TwoBeepsAreTwoTonesOfAFifthOfASecondAt784Hertz) {
  if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
  HeadlessResult expected = RunHeadless(kTwoBeepKeys);
  ASSERT_EQ(expected.beeps, 2) << "the keys do not lead to the third leg's beep twice";

  TempDir scratch;
  const std::string output = scratch / "tone.wav";
  PipeCapture recording(output);
  ASSERT_TRUE(recording.Ready());
  {
    std::FILE* config = std::fopen((scratch / "alsoft.conf").c_str(), "w");
    std::fprintf(config,
                 "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                 "[wave]\nfile = %s\n",
                 output.c_str());
    std::fclose(config);
  }
  // The user's own sound settings (~/.alsoftrc, a driver chosen) stay out of the recording.
  real::ProgramWindow window(scratch, {{"ALSOFT_CONF", scratch / "alsoft.conf"},
                                       {"ALSOFT_DRIVERS", std::nullopt},
                                       {"HOME", scratch / "home"},
                                       {"XDG_CONFIG_HOME", std::nullopt}});
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(kTwoBeepKeys);
  // The message after the second beep shows once its quarter second is over.
  ASSERT_EQ(window.WaitUntilShowing(expected.screen).differing, 0);
  // The recording is complete once the program has closed the device at its end.
  window.TypeText("n\r13\rx");
  ASSERT_EQ(window.Program().WaitExit(), std::optional<int>(0)) << window.Log();

  WaveRecording wave = ReadWave(recording.Finish());
  ASSERT_TRUE(wave.ok) << wave.problem;
  std::vector<MeasuredTone> tones = FindTones(wave.samples, wave.rate);
  ASSERT_EQ(tones.size(), 2u) << ::testing::PrintToString(tones);
  for (const MeasuredTone& tone : tones) {
    EXPECT_NEAR(tone.seconds, kBeepSeconds, 0.010) << tone;
    EXPECT_NEAR(tone.hertz, kBeepHertz, 2) << tone;
  }
}

}  // namespace
