/*
 * Plays one music track by fading the volume of an audio source, while the music service holds the
 * list of active tracks. Play enters the track in that list, stops the others over the same fade
 * length and fades itself in; Stop takes it out at once and silences the source when its fade
 * ends. A new fade first kills the one running on the source. The flags startPending, pausedByFade
 * and hasPlayed record where playback stands, so that the service's clean-up can tell an ended
 * track from a waiting or paused one.
 */
#include "core/audio/MusicComponent.h"

#include <algorithm>

#include "core/audio/AudioName.h"
#include "core/audio/ClipChoice.h"
#include "core/audio/MusicService.h"
#include "core/registry/Zorvik.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::MusicSystem {

MusicService* MusicComponent::Service() {
  // Looked up again whenever the cached reference is empty; the result can still be null, so
  // callers check it.
  if (!service) service = Zorvik::GetService<MusicService>();
  return service.get();
}

engine::AudioSource* MusicComponent::AudioSource() {
  if (!audioSource && gameObject()) {
    engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
    audioSource = source ? source : gameObject()->AddComponent<engine::AudioSource>();
  }
  return audioSource.get();
}

void MusicComponent::Awake() {
  if (persist) engine::Object::DontDestroyOnLoad(gameObject());
  SetDefaults();
}

void MusicComponent::OnEnable() {
  if (Service()) service->Add(this);
}

void MusicComponent::OnDisable() {
  // Asks the registry whether the service is there before fetching it, instead of relying on the
  // cached reference.
  if (Zorvik::HasService<MusicService>()) Zorvik::GetService<MusicService>()->Remove(this);
}

MusicComponent* MusicComponent::SetDefaults() {
  // Fades in aim for this level while the source itself is set to 0 below: with a volume of 0.75
  // the track starts silent and the first fade raises it to 0.75.
  previousVolume = volume;
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  MusicService* music = Service();
  source->SetOutputAudioMixerGroup(music ? music->MusicMixerGroup() : nullptr);
  source->SetPlayOnAwake(false);
  source->SetClip(ClipChoice::First(clips));
  source->SetVolume(0.0f);
  source->SetPitch(pitch);
  source->SetLoop(loop);
  source->SetMute(false);
  return this;
}

bool MusicComponent::IsMusicEnabled() {
  MusicService* music = Service();
  // Without a service music counts as enabled, so UnPause still works; Play needs the service for
  // its active list and gives up.
  return music ? music->IsMusicEnabled() : true;
}

void MusicComponent::Play(bool stopAll, float crossFadeDuration) {
  MusicService* music = Service();
  if (!music) return;
  auto& active = music->ActiveMusicList();
  // A track is listed once, however often it is played.
  if (std::none_of(active.begin(), active.end(), [this](const auto& m) { return m.get() == this; })) {
    active.emplace_back(this);
  }
  if (stopAll) {
    bool enabled = IsMusicEnabled();
    // Stop erases from the active list, so the loop walks a copy; iterating the list itself would
    // leave invalid iterators.
    auto copy = active;
    for (const auto& other : copy) {
      // This track and others of its name are spared, and so is nothing else that is alive.
      if (!other || AudioName::Same(other->MusicName(), musicName)) continue;
      if (enabled) {
        other->Stop(crossFadeDuration);
      } else {
        // With music off the entry is dropped without a fade. Left in the list, it would be faded
        // in together with this track once music is switched on.
        std::erase_if(active, [&other](const auto& m) { return m.get() == other.get(); });
      }
    }
  }
  // With music off the track waits in the active list; switching music on fades it in.
  if (!IsMusicEnabled()) return;
  FadeInAndPlay(crossFadeDuration, false);
  engine::AudioSource* source = AudioSource();
  // A looping track does not end by itself, so only a one-shot needs the periodic check.
  if (source && !source->loop()) music->CleanUp();
}

void MusicComponent::FadeInAndPlay(float duration, bool resume) {
  engine::AudioSource* source = AudioSource();
  if (!source) return;
  engine::Tweens::Kill(source);
  // Until the fade's start callback runs, the source may be idle while hasPlayed is still true
  // from an earlier run. Without this flag HasFinished would report the track as ended and the
  // clean-up would stop it.
  startPending = true;
  // The fade can outlive the component, so its callbacks hold a reference and test it before use.
  engine::Ref<MusicComponent> self = this;
  engine::Tweens::Fade(source, previousVolume, duration).OnStart([self, resume] {
    if (!self) return;
    engine::AudioSource* src = self->AudioSource();
    self->startPending = false;
    self->pausedByFade = false;
    self->hasPlayed = true;
    if (!src) return;
    if (resume) {
      // Never played, or played back to its start: from the start; else where it paused.
      if (engine::Mathf::Approximately(src->time(), 0.0f)) {
        src->Play();
      } else {
        src->UnPause();
      }
    } else if (!src->isPlaying()) {
      // Only an idle source is reset to silence. One still playing, for example caught in its fade
      // out, keeps its position and rises from its current volume.
      src->SetVolume(0.0f);
      src->Play();
    }
  });
}

void MusicComponent::Stop(float fadeOutDuration) {
  if (MusicService* music = Service()) {
    // Compared by address because Remove also stops tracks that are being destroyed, whose
    // references already read empty.
    std::erase_if(music->ActiveMusicList(), [this](const auto& m) { return m.raw() == this; });
  }
  // Cleared here because a start callback that has not run yet may be lost with the killed fade.
  startPending = false;
  pausedByFade = false;
  engine::AudioSource* source = AudioSource();
  if (!source) return;
  engine::Tweens::Kill(source);
  // Holds the source, not the component: the fade out needs nothing else to finish.
  engine::Ref<engine::AudioSource> src = source;
  engine::Tweens::Fade(source, 0.0f, fadeOutDuration).OnComplete([src] {
    if (src) src->Stop();
  });
}

void MusicComponent::Pause(float fadeOutDuration) {
  engine::AudioSource* source = AudioSource();
  if (!source) return;
  startPending = false;
  engine::Tweens::Kill(source);
  engine::Ref<MusicComponent> self = this;
  engine::Tweens::Fade(source, 0.0f, fadeOutDuration).OnComplete([self] {
    if (!self || !self->AudioSource()) return;
    self->AudioSource()->Pause();
    // Set only once the fade is over; until then the source is still playing. The track stays in
    // the active list, which is how UnPauseAll finds it again.
    self->pausedByFade = true;
  });
}

void MusicComponent::UnPause(float fadeInDuration) {
  if (!IsMusicEnabled()) return;
  FadeInAndPlay(fadeInDuration, true);
}

bool MusicComponent::HasFinished() {
  engine::AudioSource* source = AudioSource();
  // An idle source alone is not enough, since waiting and paused tracks are idle too. A track that
  // has played and lost its source counts as ended.
  return hasPlayed && !startPending && !pausedByFade && (!source || !source->isPlaying());
}

MusicComponent* MusicComponent::SetClip(engine::AudioClip* clip) {
  if (engine::AudioSource* source = AudioSource()) source->SetClip(clip);
  return this;
}

MusicComponent* MusicComponent::SetPitch(float value) {
  // Changes the source only; the pitch field keeps its value, and SetDefaults applies that again.
  if (engine::AudioSource* source = AudioSource()) source->SetPitch(value);
  return this;
}

MusicComponent* MusicComponent::SetLoop(bool value) {
  if (engine::AudioSource* source = AudioSource()) source->SetLoop(value);
  return this;
}

MusicComponent* MusicComponent::SetMute(bool value) {
  if (engine::AudioSource* source = AudioSource()) source->SetMute(value);
  return this;
}

MusicComponent* MusicComponent::SetVolume(float value) {
  previousVolume = value;
  if (engine::AudioSource* source = AudioSource()) source->SetVolume(value);
  return this;
}

MusicComponent* MusicComponent::SetRandomVolume(float min, float max) {
  return SetVolume(engine::Random::Range(min, max));
}

MusicComponent* MusicComponent::SetRandomPitch(float min, float max) { return SetPitch(engine::Random::Range(min, max)); }

MusicComponent* MusicComponent::SetRandomClip() {
  engine::AudioSource* source = AudioSource();
  // With fewer than two clips there is nothing to switch to, and the current clip stays.
  if (clips.size() <= 1 || !source) return this;
  if (engine::AudioClip* other = ClipChoice::OtherThan(clips, source->clip())) source->SetClip(other);
  return this;
}

MusicComponent* MusicComponent::FadeToVolume(float value, float duration, Completion onComplete) {
  // Remembered before the fade starts: after a fade to 0.2, a pause and resume come back to 0.2,
  // not to the volume field.
  previousVolume = value;
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  engine::Tweens::Kill(source);
  return WhenFaded(engine::Tweens::Fade(source, value, duration), std::move(onComplete));
}

MusicComponent* MusicComponent::FadeToPitch(float value, float duration, Completion onComplete) {
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  engine::Tweens::Kill(source);
  return WhenFaded(engine::Tweens::FadePitch(source, value, duration), std::move(onComplete));
}

MusicComponent* MusicComponent::WhenFaded(engine::Tween fade, Completion onComplete) {
  if (onComplete) {
    engine::Ref<MusicComponent> self = this;
    fade.OnComplete([self, onComplete] {
      // The completion is skipped when the component is gone by the time the fade ends.
      if (self) onComplete(self.get());
    });
  }
  return this;
}

}  // namespace RuzaduVaved::MusicSystem
