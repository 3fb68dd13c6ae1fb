#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoftwareMixer.h"

namespace engine {

bool NullAudioBackend::Start(SoftwareMixer& mixer, std::string&) {
  mixer_ = &mixer;
  mixer.SetSampleRate(sampleRate_);
  elapsed_ = 0.0;
  framesDone_ = 0;
  return true;
}

std::string NullAudioBackend::description() const {
  return "null audio (" + std::to_string(sampleRate_) + " Hz, no device)";
}

void NullAudioBackend::Advance(float seconds) {
  if (!mixer_ || !(seconds > 0.0f)) return;
  // To the frame nearest the total time so far, so playback keeps pace with time and a
  // frame time just short of a whole frame count (0.01f s) loses nothing.
  elapsed_ += seconds;
  auto target = std::llround(elapsed_ * sampleRate_);
  auto frames = std::min<long long>(target - framesDone_, 1 << 30);
  framesDone_ = target;
  if (frames > 0) mixer_->Mix(nullptr, static_cast<int>(frames));
}

void NullAudioBackend::Render(float* out, int frames) {
  if (mixer_) mixer_->Mix(out, frames);
}

}  // namespace engine
