#pragma once
// Tones through OpenAL Soft. The device is opened at the first tone and closed by Close()
// (or on destruction); without a device the tones are silent.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/runtime.h"

class OpenAlTone final : public ToneSink {
 public:
  OpenAlTone() = default;
  ~OpenAlTone() override;
  OpenAlTone(const OpenAlTone&) = delete;
  OpenAlTone& operator=(const OpenAlTone&) = delete;

  // Starts a sine tone and returns at once; the tone plays on while the caller waits.
  void StartTone(double hertz, double seconds) override;
  // Pauses the device between tones, once the tone has played out, so that its mixing
  // thread does not run while idle.
  void EndTone() override;
  // Releases the device (a recording output is complete only after this).
  void Close();

 private:
  bool Open();

  bool tried_ = false;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  ALuint source_ = 0;
  ALuint buffer_ = 0;
  LPALCDEVICEPAUSESOFT pause_ = nullptr;  // null when the device cannot pause
  LPALCDEVICERESUMESOFT resume_ = nullptr;
  bool paused_ = false;
};
