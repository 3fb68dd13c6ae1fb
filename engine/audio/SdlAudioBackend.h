#pragma once

#include <cstdint>
#include <mutex>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The default sound device through SDL2: its callback thread pulls float stereo from the mixer
// under the one lock that the game thread also takes for every mixer change.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(int wantedSampleRate = 48000, int bufferFrames = 1024);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool Start(SoftwareMixer& mixer, std::string& error) override;
  void Stop() override;
  std::string description() const override;
  bool pullsOnItsOwn() const override { return true; }
  std::unique_lock<std::mutex> Lock() override { return std::unique_lock(mutex_); }

 private:
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::mutex mutex_;
  SoftwareMixer* mixer_ = nullptr;
  std::uint32_t device_ = 0;
  int wantedRate_;
  int bufferFrames_;
  int rate_ = 0;
  std::string driver_;
  bool subsystemUp_ = false;
};

}  // namespace engine
