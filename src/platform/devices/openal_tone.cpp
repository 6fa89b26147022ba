/*
 * Plays sine tones on OpenAL's default device, which is opened once, at the first tone; a failed
 * open is not retried, and later tones stay silent. Each tone is rendered as 16-bit mono samples
 * into the single buffer of the single source, replacing whatever was playing. Where the device
 * supports pausing, EndTone lets the source drain and then pauses the device, and the next
 * StartTone resumes it. Close releases the source, buffer, context and device, in that order.
 */
#include "platform/devices/openal_tone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

namespace {

constexpr int kSampleRate = 44100;
constexpr double kAmplitude = 0.5 * 32767;
// A millisecond's ramp at each end keeps the tone free of clicks.
constexpr double kRampSeconds = 0.001;
constexpr int kMaxDrainMilliseconds = 1000;

std::vector<std::int16_t> SineSamples(double hertz, double seconds) {
  // For example, 0.2 s at 44100 Hz gives 8820 samples. A negative length makes count negative,
  // which gives an empty vector and skips the loop.
  const int count = static_cast<int>(std::lround(seconds * kSampleRate));
  const double ramp = kRampSeconds * kSampleRate;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    // The ramp is 44.1 samples long, so sample 0 gets gain 1/44.1 and the gain reaches 1 after 44
    // samples. A tone shorter than two ramps never reaches full gain.
    double gain = std::min({1.0, (i + 1) / ramp, (count - i) / ramp});
    double value = kAmplitude * gain * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate);
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(value));
  }
  return samples;
}

}  // namespace

OpenAlTone::~OpenAlTone() { Close(); }

bool OpenAlTone::Open() {
  // Only the first call tries to open the device; later calls just report whether that attempt
  // succeeded.
  if (tried_) return device_ != nullptr;
  tried_ = true;
  device_ = alcOpenDevice(nullptr);
  if (!device_) return false;
  context_ = alcCreateContext(device_, nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    Close();
    return false;
  }
  alGenSources(1, &source_);
  alGenBuffers(1, &buffer_);
  if (alcIsExtensionPresent(device_, "ALC_SOFT_pause_device")) {
    pause_ = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(device_, "alcDevicePauseSOFT"));
    resume_ = reinterpret_cast<LPALCDEVICERESUMESOFT>(alcGetProcAddress(device_, "alcDeviceResumeSOFT"));
  }
  return true;
}

void OpenAlTone::StartTone(double hertz, double seconds) {
  if (!Open()) return;
  // paused_ is set only where pause_ and resume_ were both found, so resume_ is never null here.
  if (paused_) {
    resume_(device_);
    paused_ = false;
  }
  std::vector<std::int16_t> samples = SineSamples(hertz, seconds);
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);  // a buffer in use cannot be refilled
  alBufferData(buffer_, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof samples[0]),
               kSampleRate);
  alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
  alSourcePlay(source_);
}

void OpenAlTone::EndTone() {
  if (!device_ || !pause_ || !resume_ || paused_) return;
  // Under load the mixing thread lags behind the clock, and pausing drops what it has not
  // mixed yet: let the tone finish first, for a bounded time.
  for (int waited = 0; waited < kMaxDrainMilliseconds; ++waited) {
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // The wait ends as soon as the source stops playing, or after about 1000 checks a millisecond
    // apart.
    if (state != AL_PLAYING) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  pause_(device_);
  paused_ = true;
}

void OpenAlTone::Close() {
  if (context_) {
    if (source_) alDeleteSources(1, &source_);
    if (buffer_) alDeleteBuffers(1, &buffer_);
    // Zeroed so that a second Close, as from the destructor, deletes nothing twice.
    source_ = buffer_ = 0;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
  }
  if (device_) {
    alcCloseDevice(device_);
    device_ = nullptr;
  }
}
