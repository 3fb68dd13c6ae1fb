#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      output_(other.output_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      spatialBlend_(other.spatialBlend_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() { Release(); }

void AudioSource::Release() {
  if (!tracked_ && main_ == 0 && oneShots_.empty()) return;
  Engine* engine = Engine::currentOrNull();
  AudioSystem* system = engine ? engine->FindModule<AudioSystem>() : nullptr;
  if (system) {
    system->WithMixer([this](SoftwareMixer& m) {
      m.Stop(main_);
      for (auto& s : oneShots_) m.Stop(s.id);
    });
    system->Untrack(this);
  }
  main_ = 0;
  oneShots_.clear();
  tracked_ = false;
}

void AudioSource::SetClip(AudioClip* clip) {
  if (clip == clip_.get()) return;
  if (main_ != 0) {
    AudioSystem::Get().WithMixer([this](SoftwareMixer& m) { m.Stop(main_); });
    main_ = 0;
  }
  clip_ = clip;
  pendingTime_ = 0.0f;
}

void AudioSource::SetVolume(float value) {
  if (!std::isnan(value)) volume_ = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
  if (!std::isnan(value)) pitch_ = std::clamp(value, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float value) {
  if (!std::isnan(value)) spatialBlend_ = std::clamp(value, 0.0f, 1.0f);
}

bool AudioSource::MainActive() const {
  return main_ != 0 && AudioSystem::Get().WithMixer([this](SoftwareMixer& m) { return m.IsActive(main_); });
}

bool AudioSource::isPlaying() const {
  if (paused_ || (main_ == 0 && oneShots_.empty())) return false;
  return AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    if (m.IsActive(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return m.IsActive(s.id); });
  });
}

float AudioSource::time() const {
  if (main_ != 0) {
    double frame = 0.0;
    bool active = AudioSystem::Get().WithMixer([&](SoftwareMixer& m) {
      frame = m.Position(main_);
      return m.IsActive(main_);
    });
    if (active) return static_cast<float>(frame / mainFrequency_);
  }
  return pendingTime_;
}

void AudioSource::SetTime(float seconds) {
  if (std::isnan(seconds)) return;
  seconds = std::max(0.0f, seconds);
  if (main_ != 0) {
    bool active = AudioSystem::Get().WithMixer([&](SoftwareMixer& m) {
      m.Seek(main_, static_cast<double>(seconds) * mainFrequency_);
      return m.IsActive(main_);
    });
    if (active) return;
  }
  pendingTime_ = clip_ ? std::min(seconds, clip_->length()) : 0.0f;
}

bool AudioSource::CanPlay() const {
  // Enabled on an active object, even before its own enable call of a scene load has run, so
  // components that wake earlier can already play it.
  if (alive() && enabled() && gameObject() && gameObject()->activeInHierarchy()) return true;
  Log::Warning("Can not play a disabled audio source");
  return false;
}

float AudioSource::Gain(float listenerVolume) const {
  if (mute_) return 0.0f;
  AudioMixerGroup* group = output_.get();
  return volume_ * listenerVolume * (group ? group->effectiveGain() : 1.0f);
}

void AudioSource::StartMain(float delaySeconds) {
  AudioSystem& system = AudioSystem::Get();
  AudioClip* clip = clip_.get();
  float gain = Gain(system.listenerVolume());
  system.WithMixer([&](SoftwareMixer& m) {
    m.Stop(main_);
    main_ = 0;
    if (!clip) return;
    SoftwareMixer::VoiceStart start;
    start.gain = gain;
    start.pitch = pitch_;
    start.loop = loop_;
    start.startFrame = static_cast<double>(pendingTime_) * clip->frequency();
    start.delayFrames = static_cast<int>(std::lround(std::clamp(delaySeconds, 0.0f, 3600.0f) * m.sampleRate()));
    main_ = m.Play(clip->data(), start);
  });
  mainFrequency_ = clip ? clip->frequency() : 1;
  pendingTime_ = 0.0f;
  if (main_ != 0) system.Track(this);
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  if (paused_) {
    UnPause();
    if (MainActive()) return;
  }
  StartMain(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay()) return;
  if (paused_) UnPause();
  StartMain(std::isnan(seconds) ? 0.0f : seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was called with a null audio clip");
    return;
  }
  if (!CanPlay()) return;
  AudioSystem& system = AudioSystem::Get();
  float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
  SoftwareMixer::VoiceStart start;
  start.gain = Gain(system.listenerVolume()) * scale;
  start.pitch = pitch_;
  auto id = system.WithMixer([&](SoftwareMixer& m) { return m.Play(clip->data(), start); });
  if (id == 0) return;
  oneShots_.push_back({id, scale});
  system.Track(this);
}

void AudioSource::Pause() {
  if (paused_ || (main_ == 0 && oneShots_.empty())) return;
  paused_ = AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    bool any = m.IsActive(main_);
    m.SetPaused(main_, true);
    for (auto& s : oneShots_) {
      any = any || m.IsActive(s.id);
      m.SetPaused(s.id, true);
    }
    return any;
  });
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    m.SetPaused(main_, false);
    for (auto& s : oneShots_) m.SetPaused(s.id, false);
  });
}

void AudioSource::Stop() {
  paused_ = false;
  pendingTime_ = 0.0f;
  Release();
}

bool AudioSource::Apply(SoftwareMixer& m, float listenerVolume) {
  float gain = Gain(listenerVolume);
  if (main_ != 0) {
    if (m.IsActive(main_)) {
      m.Set(main_, gain, pitch_, loop_);
    } else {
      main_ = 0;
    }
  }
  std::erase_if(oneShots_, [&](const OneShot& s) { return !m.IsActive(s.id); });
  for (auto& s : oneShots_) m.Set(s.id, gain * s.scale, pitch_, false);
  if (main_ == 0 && oneShots_.empty()) {
    paused_ = false;
    tracked_ = false;
    return false;
  }
  return true;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
