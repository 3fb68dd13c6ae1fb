/*
 * Plays clips by holding ids of mixer voices, where 0 means no voice. StartMain and PlayOneShot
 * obtain voices and register the source with the AudioSystem. Apply then passes the current
 * settings to the live voices, forgets finished ones and reports when none is left. Setters such
 * as SetVolume only change fields that Apply reads later, while playback calls reach the mixer at
 * once through WithMixer. An id can outlast its voice until Apply clears it, so queries ask the
 * mixer whether it is still active.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

void AudioSource::Release() {
  // A source with no voices and no registration returns before looking for the engine.
  if (!run_->tracked_ && run_->main_ == 0 && run_->oneShots_.empty()) return;
  // The destructor also comes through here, possibly with no engine or audio system present, and
  // then the ids are simply dropped.
  Engine* engine = Engine::currentOrNull();
  AudioSystem* system = engine ? engine->FindModule<AudioSystem>() : nullptr;
  if (system) {
    system->WithMixer([this](SoftwareMixer& m) {
      m.Stop(run_->main_);
      for (auto& s : run_->oneShots_) m.Stop(s.id);
    });
    system->Untrack(this);
  }
  run_->main_ = 0;
  run_->oneShots_.clear();
  run_->tracked_ = false;
}

void AudioSource::SetClip(AudioClip* clip) {
  // Setting the same clip again leaves its voice playing. A different one ends the main voice but
  // not the one-shots.
  if (clip == clip_.get()) return;
  if (run_->main_ != 0) {
    AudioSystem::Get().WithMixer([this](SoftwareMixer& m) { m.Stop(run_->main_); });
    run_->main_ = 0;
  }
  clip_ = clip;
  run_->pendingTime_ = 0.0f;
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
  return run_->main_ != 0 && AudioSystem::Get().WithMixer([this](SoftwareMixer& m) { return m.IsActive(run_->main_); });
}

bool AudioSource::isPlaying() const {
  if (run_->paused_ || (run_->main_ == 0 && run_->oneShots_.empty())) return false;
  return AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    if (m.IsActive(run_->main_)) return true;
    return std::any_of(run_->oneShots_.begin(), run_->oneShots_.end(), [&](const OneShot& s) { return m.IsActive(s.id); });
  });
}

float AudioSource::time() const {
  if (run_->main_ != 0) {
    double frame = 0.0;
    // Position and activity are read under one access to the mixer, so both describe the same
    // moment.
    bool active = AudioSystem::Get().WithMixer([&](SoftwareMixer& m) {
      frame = m.Position(run_->main_);
      return m.IsActive(run_->main_);
    });
    // Uses the rate saved when the voice started: frame 66150 at 44100 Hz is 1.5 seconds.
    if (active) return static_cast<float>(frame / run_->mainFrequency_);
  }
  return run_->pendingTime_;
}

void AudioSource::SetTime(float seconds) {
  if (std::isnan(seconds)) return;
  seconds = std::max(0.0f, seconds);
  if (run_->main_ != 0) {
    bool active = AudioSystem::Get().WithMixer([&](SoftwareMixer& m) {
      m.Seek(run_->main_, static_cast<double>(seconds) * run_->mainFrequency_);
      return m.IsActive(run_->main_);
    });
    // If the voice has already ended, the time is kept below as the start of the next Play
    // instead.
    if (active) return;
  }
  run_->pendingTime_ = clip_ ? std::min(seconds, clip_->length()) : 0.0f;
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
    // The old voice goes first and its id is cleared, so a source without a clip ends up with no
    // main voice.
    m.Stop(run_->main_);
    run_->main_ = 0;
    if (!clip) return;
    SoftwareMixer::VoiceStart start;
    start.gain = gain;
    start.pitch = pitch_;
    start.loop = loop_;
    // Counted in the clip's own frames: a pending 0.5 s in a 44100 Hz clip starts at frame 22050.
    start.startFrame = static_cast<double>(run_->pendingTime_) * clip->frequency();
    // The delay is counted in output frames, hence the mixer's rate. Clamping to an hour bounds
    // the count: 172800000 frames at 48000 Hz.
    start.delayFrames = static_cast<int>(std::lround(std::clamp(delaySeconds, 0.0f, 3600.0f) * m.sampleRate()));
    run_->main_ = m.Play(clip->data(), start);
  });
  run_->mainFrequency_ = clip ? clip->frequency() : 1;
  // The pending time serves one start only; the next begins at zero unless SetTime is called
  // again.
  run_->pendingTime_ = 0.0f;
  if (run_->main_ != 0) system.Track(this);
}

void AudioSource::Play() {
  if (!CanPlay()) return;
  if (run_->paused_) {
    UnPause();
    // Only one-shots may have been paused, and then the main clip still has to be started.
    if (MainActive()) return;
  }
  StartMain(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!CanPlay()) return;
  // Resumes paused one-shots as well. Were the flag left set, isPlaying would report false for the
  // new voice.
  if (run_->paused_) UnPause();
  StartMain(std::isnan(seconds) ? 0.0f : seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) {
    Log::Warning("PlayOneShot was called with a null audio clip");
    return;
  }
  if (!CanPlay()) return;
  AudioSystem& system = AudioSystem::Get();
  // NaN counts as 1 and negative scales as 0. There is no upper limit here, so 2 doubles the gain.
  float scale = std::isnan(volumeScale) ? 1.0f : std::max(0.0f, volumeScale);
  SoftwareMixer::VoiceStart start;
  start.gain = Gain(system.listenerVolume()) * scale;
  start.pitch = pitch_;
  auto id = system.WithMixer([&](SoftwareMixer& m) { return m.Play(clip->data(), start); });
  if (id == 0) return;
  // The scale is kept with the id because Apply works out the gain afresh from the source's
  // settings.
  run_->oneShots_.push_back({id, scale});
  system.Track(this);
}

void AudioSource::Pause() {
  if (run_->paused_ || (run_->main_ == 0 && run_->oneShots_.empty())) return;
  // The source counts as paused only if some voice was still active. With finished voices alone
  // the flag stays false, and the next Play starts normally.
  run_->paused_ = AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    bool any = m.IsActive(run_->main_);
    m.SetPaused(run_->main_, true);
    for (auto& s : run_->oneShots_) {
      any = any || m.IsActive(s.id);
      m.SetPaused(s.id, true);
    }
    return any;
  });
}

void AudioSource::UnPause() {
  if (!run_->paused_) return;
  run_->paused_ = false;
  AudioSystem::Get().WithMixer([this](SoftwareMixer& m) {
    m.SetPaused(run_->main_, false);
    for (auto& s : run_->oneShots_) m.SetPaused(s.id, false);
  });
}

void AudioSource::Stop() {
  // Cleared before Release, which may return early when there is nothing to stop.
  run_->paused_ = false;
  run_->pendingTime_ = 0.0f;
  Release();
}

bool AudioSource::Apply(SoftwareMixer& m, float listenerVolume) {
  float gain = Gain(listenerVolume);
  if (run_->main_ != 0) {
    if (m.IsActive(run_->main_)) {
      m.Set(run_->main_, gain, pitch_, loop_);
    } else {
      run_->main_ = 0;
    }
  }
  // Finished one-shots are removed first, so the loop below touches live voices only. With a
  // source gain of 0.5, a one-shot of scale 0.5 is set to 0.25.
  std::erase_if(run_->oneShots_, [&](const OneShot& s) { return !m.IsActive(s.id); });
  for (auto& s : run_->oneShots_) m.Set(s.id, gain * s.scale, pitch_, false);
  if (run_->main_ == 0 && run_->oneShots_.empty()) {
    run_->paused_ = false;
    // Tells Release that no registration is left to undo.
    run_->tracked_ = false;
    return false;
  }
  return true;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

// Stop also clears the pending time, so enabling the source again does not resume where it left
// off.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
