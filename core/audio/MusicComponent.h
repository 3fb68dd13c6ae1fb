#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace RuzaduVaved::MusicSystem {

class MusicService;

// A music track: the audio source on its object under a name. Tracks start silent and always
// fade in and out; playing one cross-fades from every other active track.
class MusicComponent : public engine::Behaviour {
 public:
  using Completion = std::function<void(MusicComponent*)>;

  int ExecutionOrder() const override { return -10; }

  MusicComponent* SetDefaults();
  bool IsMusicEnabled();

  void Play(bool stopAll = true, float crossFadeDuration = 1.0f);
  void Stop(float fadeOutDuration = 1.0f);
  void Pause(float fadeOutDuration = 1.0f);
  void UnPause(float fadeInDuration = 1.0f);

  MusicComponent* SetClip(engine::AudioClip* clip);
  MusicComponent* SetPitch(float value);
  MusicComponent* SetLoop(bool value);
  MusicComponent* SetMute(bool value);
  // Also the volume that fades in and resumes return to.
  MusicComponent* SetVolume(float value);
  MusicComponent* SetRandomVolume(float min, float max);
  MusicComponent* SetRandomPitch(float min, float max);
  MusicComponent* SetRandomClip();
  MusicComponent* FadeToVolume(float value, float duration = 0.5f, Completion onComplete = {});
  MusicComponent* FadeToPitch(float value, float duration = 0.5f, Completion onComplete = {});

  // A track that played and has ended by itself: not playing, not paused, not about to start.
  bool HasFinished();

  const std::string& MusicName() const { return musicName; }
  float Volume() const { return volume; }
  float Pitch() const { return pitch; }
  bool Loop() const { return loop; }
  bool Persist() const { return persist; }
  const std::vector<engine::Ref<engine::AudioClip>>& Clips() const { return clips; }
  engine::AudioSource* AudioSource();

  // Editor data.
  std::string musicName;
  float volume = 0.75f;
  float pitch = 1.0f;
  bool loop = true;
  bool persist = false;
  std::vector<engine::Ref<engine::AudioClip>> clips;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  MusicService* Service();
  // Fades the volume to `target` and, when the fade starts, starts or resumes playback.
  void FadeInAndPlay(float duration, bool resume);
  MusicComponent* WhenFaded(engine::Tween fade, Completion onComplete);

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<MusicService> service;
  float previousVolume = 0.75f;
  bool startPending = false;
  bool pausedByFade = false;
  bool hasPlayed = false;
};

}  // namespace RuzaduVaved::MusicSystem
