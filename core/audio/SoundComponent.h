#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::SoundSystem {

class SoundService;

// A sound effect: the audio source on its object under a name that the sound service plays it by.
// The setters return the component so that calls chain.
class SoundComponent : public engine::Behaviour {
 public:
  int ExecutionOrder() const override { return -10; }

  SoundComponent* SetDefaults();
  bool IsSoundEnabled();

  // With sound off nothing; while the source plays, its clip once more on top.
  void Play();
  void Pause();
  void UnPause();
  void Stop();

  SoundComponent* SetClip(engine::AudioClip* clip);
  SoundComponent* SetVolume(float value);
  SoundComponent* SetPitch(float value);
  SoundComponent* SetLoop(bool value);
  SoundComponent* SetMute(bool value);
  SoundComponent* SetRandomClip();
  SoundComponent* SetRandomPitch(float min, float max);
  SoundComponent* SetRandomVolume(float min, float max);
  SoundComponent* FadeToVolume(float value, float duration = 0.5f, std::function<void()> onComplete = {});
  SoundComponent* FadeToPitch(float value, float duration = 0.5f, std::function<void()> onComplete = {});

  const std::string& SoundName() const { return soundName; }
  float Volume() const { return volume; }
  float Pitch() const { return pitch; }
  bool Loop() const { return loop; }
  const std::vector<engine::Ref<engine::AudioClip>>& Clips() const { return clips; }
  engine::AudioSource* AudioSource();

  // Editor data.
  std::string soundName;
  bool addToService = true;
  float volume = 0.75f;
  float pitch = 1.0f;
  bool loop = false;
  std::vector<engine::Ref<engine::AudioClip>> clips;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SoundService* Service();

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<SoundService> service;
};

}  // namespace RuzaduVaved::SoundSystem
