/*
 * Holds the registered sounds in one list, which their components enter when enabled and leave
 * when disabled. Playing by name takes the first live match, and the calls for all sounds run
 * through the whole list. The saved switch silences everything when turned off; turning it on only
 * allows new playback.
 */
#include "core/audio/SoundService.h"

#include <algorithm>

#include "core/audio/AudioName.h"
#include "core/save/SaveService.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::SoundSystem {

using SaveSystem::SaveService;

bool SoundService::IsSoundEnabled() const { return SaveService::Get(SaveKeyPrefix() + ".IsSoundEnabled", true); }

void SoundService::IsSoundEnabled(bool value) {
  // Saved before the event, so a listener that reads the switch already gets the new value.
  SaveService::Set(SaveKeyPrefix() + ".IsSoundEnabled", value);
  OnSoundStatusChanged.Raise(value);
  if (!value) StopAll();
}

void SoundService::Add(SoundComponent* sound) {
  if (!engine::IsAlive(sound)) return;
  if (std::any_of(soundList.begin(), soundList.end(), [sound](const auto& s) { return s.get() == sound; })) return;
  // Unlike music, a second sound of the same name is only logged and kept too; Get returns the
  // earlier one while it is registered.
  if (Has(sound->SoundName())) engine::Log::Info("Multiple sound items added: " + sound->SoundName());
  soundList.emplace_back(sound);
}

void SoundService::Remove(SoundComponent* sound) {
  // By address: a sound being destroyed already reads empty. Entries of destroyed sounds go too.
  std::erase_if(soundList, [sound](const engine::Ref<SoundComponent>& s) { return s.raw() == sound || !s; });
}

bool SoundService::Has(std::string_view name) const {
  return std::any_of(soundList.begin(), soundList.end(),
                     [name](const engine::Ref<SoundComponent>& s) { return s && AudioName::Same(s->SoundName(), name); });
}

SoundComponent* SoundService::Get(std::string_view name) const {
  for (const auto& sound : soundList) {
    if (sound && AudioName::Same(sound->SoundName(), name)) return sound.get();
  }
  engine::Log::Info("Can't find sound: " + std::string(name));
  return nullptr;
}

void SoundService::Play(std::string_view name) {
  if (SoundComponent* sound = Get(name)) sound->Play();
}

void SoundService::StopAll() {
  // Runs over a copy, so a change to soundList during the loop cannot invalidate it.
  auto copy = soundList;
  for (const auto& sound : copy) {
    if (sound && sound->AudioSource()) sound->AudioSource()->Stop();
  }
}

void SoundService::PauseAll() {
  auto copy = soundList;
  for (const auto& sound : copy) {
    if (sound && sound->AudioSource()) sound->AudioSource()->Pause();
  }
}

void SoundService::UnPauseAll() {
  auto copy = soundList;
  for (const auto& sound : copy) {
    // Goes through the component because its UnPause tests the switch: with sound off nothing
    // resumes.
    if (sound) sound->UnPause();
  }
}

void SoundService::TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration) {
  if (snapshot) snapshot->TransitionTo(duration);
}

}  // namespace RuzaduVaved::SoundSystem
