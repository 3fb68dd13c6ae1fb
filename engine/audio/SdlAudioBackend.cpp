/*
 * Opens an SDL output device and fills its buffers from the mixer on SDL's callback thread. Start
 * hands over the mixer under the mutex before it lets the device run, and Stop closes the device
 * before it clears the pointer. Lock gives the game thread that same mutex, so mixer changes and
 * callbacks exclude each other.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/SoftwareMixer.h"

namespace engine {

SdlAudioBackend::SdlAudioBackend(int wantedSampleRate, int bufferFrames)
    : wantedRate_(wantedSampleRate > 0 ? wantedSampleRate : 48000),
      bufferFrames_(bufferFrames > 0 ? bufferFrames : 1024) {}

SdlAudioBackend::~SdlAudioBackend() { Stop(); }

bool SdlAudioBackend::Start(SoftwareMixer& mixer, std::string& error) {
  // Lets Start be called again: an earlier device and subsystem reference are released first.
  Stop();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("no audio driver: ") + SDL_GetError();
    return false;
  }
  subsystemUp_ = true;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = wantedRate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(bufferFrames_);
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = this;
  SDL_AudioSpec have;
  SDL_zero(have);
  // Only the rate may differ from the request. SDL converts format and channels itself, so
  // Callback can rely on float stereo, while `have.freq` is the rate to mix at.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    error = std::string("no sound device: ") + SDL_GetError();
    Stop();
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "?";
  rate_ = have.freq;
  {
    std::lock_guard lock(mutex_);
    mixer_ = &mixer;
    mixer.SetSampleRate(rate_);
  }
  // SDL opens devices paused, so callbacks begin here, with the mixer already set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioBackend::Stop() {
  if (device_ != 0) {
    // Closing waits for a running callback, so the mixer is untouched once this returns.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  {
    // Taken only after the close: holding the mutex while SDL waits for a callback blocked on it
    // would deadlock.
    std::lock_guard lock(mutex_);
    mixer_ = nullptr;
  }
  if (subsystemUp_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp_ = false;
  }
}

std::string SdlAudioBackend::description() const {
  if (device_ == 0) return "SDL audio";
  return "SDL audio (" + driver_ + ", " + std::to_string(rate_) + " Hz)";
}

void SdlAudioBackend::Callback(void* user, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioBackend*>(user);
  auto* out = reinterpret_cast<float*>(stream);
  // A stereo float frame is 8 bytes, so 8192 bytes ask for 1024 frames.
  int frames = bytes / static_cast<int>(2 * sizeof(float));
  std::lock_guard lock(self->mutex_);
  if (self->mixer_) {
    self->mixer_->Mix(out, frames);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
  }
}

}  // namespace engine
