#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;

// The audio of one engine: the software mixer, its output backend (null until one is set), the
// listener's volume and pause. Once a frame, in the render phase, it hands every playing
// source's volume, pitch and group gain to the mixer and moves the null backend on by the
// frame's real time. Engine pause (a minimised window) silences the output.
class AudioSystem final : public EngineModule {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The running engine's audio.
  static AudioSystem& Get();

  // Replaces the output. A backend that cannot start is logged and the null backend takes over;
  // returns whether `backend` runs. Voices carry on through the change.
  bool SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  int sampleRate() const { return mixer_.sampleRate(); }

  // Mixes the next `frames` stereo frames now (2 * frames values, left then right), after
  // applying pending source changes. Only the null backend's output is rendered this way; with a
  // device it returns nothing.
  std::vector<float> Render(int frames);

  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  // For AudioSource: `fn(mixer)` with exclusive access.
  template <class Fn>
  decltype(auto) WithMixer(Fn&& fn) {
    auto lock = backend_->Lock();
    return fn(mixer_);
  }
  void Track(AudioSource* source);
  void Untrack(AudioSource* source);

  int activeVoiceCount();

 private:
  // Pushes every tracked source's parameters to the mixer (lock held).
  void Apply();
  void OnRender();

  Engine& engine_;
  SoftwareMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;  // after the mixer: stopped before the mixer goes
  std::vector<AudioSource*> sources_;
  Engine::HookId hook_ = 0;
  EventToken pauseToken_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
};

}  // namespace engine
