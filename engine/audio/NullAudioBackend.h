#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// No sound device: playback moves on with the frames' real time, and tests pull mixed frames
// by hand through AudioSystem::Render.
class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(int sampleRate = 48000) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

  bool Start(SoftwareMixer& mixer, std::string& error) override;
  void Stop() override { mixer_ = nullptr; }
  std::string description() const override;
  bool pullsOnItsOwn() const override { return false; }
  void Advance(float seconds) override;

  // Mixes the next `frames` frames into `out` (2 * frames values).
  void Render(float* out, int frames);

 private:
  SoftwareMixer* mixer_ = nullptr;
  int sampleRate_;
  double elapsed_ = 0.0;
  long long framesDone_ = 0;
};

}  // namespace engine
