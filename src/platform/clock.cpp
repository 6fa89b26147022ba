/*
 * Now reads the monotonic steady clock; Sleep blocks the calling thread, skipping zero or negative
 * durations.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

double RealClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RealClock::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}
