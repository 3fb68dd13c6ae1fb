/*
 * Keeps one mixer attached to a started backend and feeds it from the tracked sources. Each frame
 * OnRender pushes the sources' parameters into the mixer and then lets the backend advance, so a
 * change made during the frame is heard in that same step. Changes to the mixer go through the
 * backend's lock. The mixer's pause is the OR of engine pause and listener pause, worked out again
 * whenever either changes.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
  std::string unused;
  backend_->Start(mixer_, unused);
  // Late in the render phase: every update, tween and late update of the frame has run.
  hook_ = engine_.AddHook(
      Phase::Render, [this] { OnRender(); }, 1000);
  pauseToken_ = engine_.pauseChanged().Subscribe([this](bool paused) {
    auto lock = backend_->Lock();
    mixer_.SetPaused(paused || listenerPaused_);
  });
}

AudioSystem::~AudioSystem() {
  engine_.RemoveHook(hook_);
  engine_.pauseChanged().Unsubscribe(pauseToken_);
  backend_->Stop();
  // Sources can outlive this object, so their flags are cleared and none still counts itself as
  // tracked.
  for (AudioSource* s : sources_) s->run_->tracked_ = false;
}

AudioSystem& AudioSystem::Get() { return Engine::current().Module<AudioSystem>(); }

bool AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The old output stops before the new one starts, so two backends never pull from the mixer at
  // once.
  backend_->Stop();
  bool started = false;
  if (backend) {
    std::string error;
    started = backend->Start(mixer_, error);
    if (started) {
      backend_ = std::move(backend);
      Log::Info("audio: " + backend_->description());
      return true;
    }
    Log::Warning("audio: " + backend->description() + " unavailable (" + error + "); using null audio");
  }
  // Reached after a failed start and also for a null `backend`, which switches to null audio
  // without a warning and returns false.
  backend_ = std::make_unique<NullAudioBackend>();
  std::string unused;
  backend_->Start(mixer_, unused);
  return started;
}

std::vector<float> AudioSystem::Render(int frames) {
  auto* null = dynamic_cast<NullAudioBackend*>(backend_.get());
  if (!null || frames <= 0) return {};
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  Apply();
  null->Render(out.data(), frames);
  return out;
}

void AudioSystem::SetListenerVolume(float volume) {
  // std::clamp would let NaN through, so NaN leaves the former volume in place.
  if (!std::isnan(volume)) listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::SetListenerPaused(bool paused) {
  listenerPaused_ = paused;
  auto lock = backend_->Lock();
  mixer_.SetPaused(paused || engine_.paused());
}

void AudioSystem::Track(AudioSource* source) {
  if (source->run_->tracked_) return;
  source->run_->tracked_ = true;
  sources_.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
  source->run_->tracked_ = false;
  std::erase(sources_, source);
}

int AudioSystem::activeVoiceCount() {
  return WithMixer([](SoftwareMixer& m) { return m.activeVoiceCount(); });
}

void AudioSystem::Apply() {
  auto lock = backend_->Lock();
  std::erase_if(sources_, [this](AudioSource* s) { return !s->Apply(mixer_, listenerVolume_); });
  // Still under the lock, so a device callback cannot be mixing from samples while they are freed.
  mixer_.ReleaseEnded();
}

void AudioSystem::OnRender() {
  Apply();
  backend_->Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
