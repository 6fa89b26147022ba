// The random generator: seed 327680 at the start of every run, then
// seed = (seed × 16598013 + 12820163) mod 16777216, each value the new seed / 16777216.
#include <gtest/gtest.h>

#include <vector>

#include "headless_run.h"
#include "platform/operations.h"

namespace {

std::vector<Number> FirstValues(int count) {
  HeadlessRuntime headless;
  Runtime& runtime = headless.Get();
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
