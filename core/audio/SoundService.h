#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/SoundComponent.h"
#include "core/registry/BaseService.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::SoundSystem {

// Plays sound effects by name and owns the player's sound switch (saved, on by default).
class SoundService : public BaseService<SoundService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.SoundSystem.SoundService";

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.SoundService"; }

  bool IsSoundEnabled() const;
  // Saves the switch and tells the listeners; off stops every sound at once.
  void IsSoundEnabled(bool value);
  engine::AudioMixerGroup* SoundMixerGroup() const { return soundMixerGroup.get(); }

  void Add(SoundComponent* sound);
  void Remove(SoundComponent* sound);
  bool Has(std::string_view name) const;
  // The first registered sound of that name, or none with a log line.
  SoundComponent* Get(std::string_view name) const;
  void Play(std::string_view name);
  void StopAll();
  void PauseAll();
  void UnPauseAll();
  void TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration = 0.5f);

  const std::vector<engine::Ref<SoundComponent>>& SoundList() const { return soundList; }

  // Editor data.
  engine::Ref<engine::AudioMixerGroup> soundMixerGroup;
  engine::Event<bool> OnSoundStatusChanged;

 private:
  std::vector<engine::Ref<SoundComponent>> soundList;
};

}  // namespace RuzaduVaved::SoundSystem
