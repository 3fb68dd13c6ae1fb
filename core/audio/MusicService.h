#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/MusicComponent.h"
#include "core/registry/BaseService.h"
#include "engine/async/Task.h"
#include "engine/async/TaskHandle.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::MusicSystem {

// Knows every music track by name, keeps the active ones, cross-fades between them and owns the
// player's music switch (saved, on by default).
class MusicService : public BaseService<MusicService> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MusicSystem.MusicService";

  int ExecutionOrder() const override { return -99; }
  std::string SaveKeyPrefix() const override { return "Zorvik.MusicService"; }

  bool IsMusicEnabled() const;
  // Saves the switch, tells the listeners, then fades every active track back in or out.
  void IsMusicEnabled(bool value);
  engine::AudioMixerGroup* MusicMixerGroup() const { return musicMixerGroup.get(); }
  std::vector<engine::Ref<MusicComponent>>& MusicList() { return musicList; }
  std::vector<engine::Ref<MusicComponent>>& ActiveMusicList() { return activeMusicList; }

  // A second track of a name already known is refused; a persistent one destroys itself.
  void Add(MusicComponent* music);
  void Remove(MusicComponent* music);
  bool Has(std::string_view name) const;
  MusicComponent* Get(std::string_view name) const;
  void Play(std::string_view name);
  void StopAll();
  void PauseAll();
  void UnPauseAll();
  void TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration = 0.5f);
  // Once a second, stops the one-shot tracks that have ended, until no track is active.
  void CleanUp();

  // Editor data.
  engine::Ref<engine::AudioMixerGroup> musicMixerGroup;
  engine::Event<bool> OnMusicStatusChanged;

 private:
  engine::Task<> CRCleanUp();

  std::vector<engine::Ref<MusicComponent>> musicList;
  std::vector<engine::Ref<MusicComponent>> activeMusicList;
  engine::TaskHandle cleanUpSequence;
};

}  // namespace RuzaduVaved::MusicSystem
