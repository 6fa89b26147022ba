// The beep through OpenAL Soft: its wave-file output records what the program plays, and
// sox measures the tone's length and pitch.
#include <cstdlib>
#include <string>

#include "real_parts.h"

namespace {

using real::TempDir;

// The ultrasonic simulation's third leg beeps: angle 60, thickness 0.5, sound path 3.
constexpr const char* kThirdLegKeys = "12\r\r3\r60\r.5\r60\r\r\r1\r";

// The number after "name:" in sox's statistics, or -1 when there is none.
double StatValue(const std::string& stat, const std::string& name) {
  std::size_t at = stat.find(name + ":");
  if (at == std::string::npos) return -1;
  const char* number = stat.c_str() + at + name.size() + 1;
  char* end = nullptr;
  double value = std::strtod(number, &end);
  return end == number ? -1 : value;
}

TEST(Tone, TheBeepIsAFifthOfASecondAt784Hertz) {
  if (!real::ProgramBuilt()) GTEST_SKIP() << "the window program is not built";
  HeadlessResult expected = RunHeadless(kThirdLegKeys);
  ASSERT_EQ(expected.beeps, 1) << "the keys do not lead to the third leg's beep";

  TempDir scratch;
  std::string wave = scratch / "tone.wav";
  {
    std::FILE* config = std::fopen((scratch / "alsoft.conf").c_str(), "w");
    std::fprintf(config,
                 "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\nfrequency = 44100\n"
                 "[wave]\nfile = %s\n",
                 wave.c_str());
    std::fclose(config);
  }
  real::ProgramWindow window(scratch, {{"ALSOFT_CONF", scratch / "alsoft.conf"}});
  ASSERT_TRUE(window.Ready()) << window.Log();
  window.TypeText(kThirdLegKeys);
  // The message after the beep shows once its quarter second is over.
  ASSERT_EQ(window.WaitUntilShowing(expected.screen).differing, 0);
  // The recording is complete once the program has closed the device at its end.
  window.TypeText("n\r13\rx");
  ASSERT_EQ(window.Program().WaitExit(), std::optional<int>(0)) << window.Log();

  real::CommandResult stat =
      real::RunCommand("sox " + wave + " -n silence 1 0.0005 1% reverse silence 1 0.0005 1% reverse stat");
  ASSERT_EQ(stat.status, 0) << stat.output;
  EXPECT_NEAR(StatValue(stat.output, "Length (seconds)"), 0.2, 0.010) << stat.output;
  EXPECT_NEAR(StatValue(stat.output, "Rough   frequency"), 784, 5) << stat.output;
}

}  // namespace
