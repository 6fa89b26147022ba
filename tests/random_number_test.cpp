// The random generator: seed 327680 at the start of every run, then
// seed = (seed × 16598013 + 12820163) mod 16777216, each value the new seed / 16777216.
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/operations.h"
#include "platform/printer_page.h"
#include "platform/runtime.h"

namespace {

std::vector<Number> FirstValues(int count) {
  struct NoPages final : PageSink {
    void Send(const PrinterSheet&) override {}
  } pages;
  struct NoTones final : ToneSink {
    void StartTone(double, double) override {}
  } tones;
  VirtualClock clock;
  Runtime runtime(KeyBuffer::WhenEmpty::Stop, clock, pages, tones);
  std::vector<Number> values;
  runtime.RunFlow([&] {
    for (int i = 0; i < count; ++i) values.push_back(RandomNumber());
  });
  return values;
}

TEST(RandomNumber, GivesTheGeneratorsSeedsInTurn) {
  const std::vector<long> seeds = {11837123, 8949370, 9722709, 4858052, 5065847, 12997982};
  const std::vector<Number> values = FirstValues(static_cast<int>(seeds.size()));
  for (std::size_t i = 0; i < seeds.size(); ++i) {
    EXPECT_EQ(values[i], static_cast<Number>(seeds[i]) / 16777216.0f) << "value " << i + 1;
  }
}

TEST(RandomNumber, StartsAgainFromTheSameSeedInEveryRun) {
  EXPECT_EQ(FirstValues(3), FirstValues(3));
}

}  // namespace
