/*
 * Plays one sound effect through the audio source on its object, which is found or added on first
 * use. Enabling registers the component with the sound service, unless addToService is off, and
 * disabling removes it. Play and UnPause ask the service for the player's switch first, while
 * Pause and Stop work regardless of it. The setters act on the source and leave the editor fields
 * as they were, so SetDefaults can return to those.
 */
#include "core/audio/SoundComponent.h"

#include "core/audio/ClipChoice.h"
#include "core/audio/SoundService.h"
#include "core/registry/Zorvik.h"
#include "engine/audio/AudioTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace RuzaduVaved::SoundSystem {

SoundService* SoundComponent::Service() {
  // An empty cached reference is looked up again; the service can still be missing, and callers
  // allow for null.
  if (!service) service = Zorvik::GetService<SoundService>();
  return service.get();
}

engine::AudioSource* SoundComponent::AudioSource() {
  if (!audioSource && gameObject()) {
    // A source already on the object is preferred; one is added only when there is none.
    engine::AudioSource* source = gameObject()->GetComponent<engine::AudioSource>();
    audioSource = source ? source : gameObject()->AddComponent<engine::AudioSource>();
  }
  return audioSource.get();
}

void SoundComponent::Awake() { SetDefaults(); }

void SoundComponent::OnEnable() {
  // With addToService off the sound cannot be played by name through the service, but direct calls
  // still work.
  if (addToService && Service()) service->Add(this);
}

void SoundComponent::OnDisable() {
  // Checked first so that the service is fetched only while it is registered.
  if (!Zorvik::HasService<SoundService>()) return;
  Zorvik::GetService<SoundService>()->Remove(this);
}

SoundComponent* SoundComponent::SetDefaults() {
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  SoundService* sounds = Service();
  source->SetOutputAudioMixerGroup(sounds ? sounds->SoundMixerGroup() : nullptr);
  source->SetPlayOnAwake(false);
  source->SetClip(ClipChoice::First(clips));
  // Set to the full configured level at once, since effects start without a fade.
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->SetLoop(loop);
  source->SetMute(false);
  return this;
}

bool SoundComponent::IsSoundEnabled() {
  SoundService* sounds = Service();
  // Without a service there is no switch to ask, and sounds count as enabled.
  return sounds ? sounds->IsSoundEnabled() : true;
}

void SoundComponent::Play() {
  engine::AudioSource* source = AudioSource();
  if (!source || !IsSoundEnabled()) return;
  if (source->isPlaying()) {
    // The extra shot uses the clip loaded now, which SetRandomClip may have changed since the last
    // call.
    source->PlayOneShot(source->clip());
  } else {
    source->Play();
  }
}

void SoundComponent::Pause() {
  if (engine::AudioSource* source = AudioSource()) source->Pause();
}

void SoundComponent::UnPause() {
  engine::AudioSource* source = AudioSource();
  // With sound off a paused effect stays paused; switching sound on does not resume it.
  if (source && IsSoundEnabled()) source->UnPause();
}

void SoundComponent::Stop() {
  if (engine::AudioSource* source = AudioSource()) source->Stop();
}

SoundComponent* SoundComponent::SetClip(engine::AudioClip* clip) {
  if (engine::AudioSource* source = AudioSource()) source->SetClip(clip);
  return this;
}

SoundComponent* SoundComponent::SetVolume(float value) {
  // Volume() goes on reporting the editor field, not this value.
  if (engine::AudioSource* source = AudioSource()) source->SetVolume(value);
  return this;
}

SoundComponent* SoundComponent::SetPitch(float value) {
  if (engine::AudioSource* source = AudioSource()) source->SetPitch(value);
  return this;
}

SoundComponent* SoundComponent::SetLoop(bool value) {
  if (engine::AudioSource* source = AudioSource()) source->SetLoop(value);
  return this;
}

SoundComponent* SoundComponent::SetMute(bool value) {
  if (engine::AudioSource* source = AudioSource()) source->SetMute(value);
  return this;
}

SoundComponent* SoundComponent::SetRandomClip() {
  engine::AudioSource* source = AudioSource();
  // Checked before the source, so the log line appears even when there is no source.
  if (clips.size() <= 1) {
    engine::Log::Info("You have only one clip in clips list. Can't set random clip!");
    return this;
  }
  if (!source) return this;
  // A list whose clips are all the current one leaves it playing.
  if (engine::AudioClip* other = ClipChoice::OtherThan(clips, source->clip())) source->SetClip(other);
  return this;
}

SoundComponent* SoundComponent::SetRandomPitch(float min, float max) { return SetPitch(engine::Random::Range(min, max)); }

SoundComponent* SoundComponent::SetRandomVolume(float min, float max) {
  return SetVolume(engine::Random::Range(min, max));
}

SoundComponent* SoundComponent::FadeToVolume(float value, float duration, std::function<void()> onComplete) {
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  // Ends the fade still running on this source, so that two do not pull the volume to different
  // targets.
  engine::Tweens::Kill(source);
  engine::Tween fade = engine::Tweens::Fade(source, value, duration);
  // Handed to the tween without a check that this component still lives, so the callback must
  // guard what it captures. When there is no source it is not called.
  if (onComplete) fade.OnComplete(std::move(onComplete));
  return this;
}

SoundComponent* SoundComponent::FadeToPitch(float value, float duration, std::function<void()> onComplete) {
  engine::AudioSource* source = AudioSource();
  if (!source) return this;
  engine::Tweens::Kill(source);
  engine::Tween fade = engine::Tweens::FadePitch(source, value, duration);
  if (onComplete) fade.OnComplete(std::move(onComplete));
  return this;
}

}  // namespace RuzaduVaved::SoundSystem
