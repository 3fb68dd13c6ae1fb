/*
 * Keeps two lists: the registered tracks, searched by name, and the active ones, which the tracks
 * themselves enter in Play and leave in Stop. Tracks register when enabled and are removed when
 * disabled. The saved switch pauses or resumes the active tracks, so a track played while music is
 * off starts later. A repeating clean-up takes ended one-shot tracks out of the active list and
 * finishes when that list is empty.
 */
#include "core/audio/MusicService.h"

#include <algorithm>

#include "core/audio/AudioName.h"
#include "core/save/SaveService.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::MusicSystem {

using SaveSystem::SaveService;

bool MusicService::IsMusicEnabled() const { return SaveService::Get(SaveKeyPrefix() + ".IsMusicEnabled", true); }

void MusicService::IsMusicEnabled(bool value) {
  // Saved before anything else, because UnPause asks for the switch again and would do nothing
  // while it still read off.
  SaveService::Set(SaveKeyPrefix() + ".IsMusicEnabled", value);
  OnMusicStatusChanged.Raise(value);
  if (value) {
    UnPauseAll();
  } else {
    PauseAll();
  }
}

void MusicService::Add(MusicComponent* music) {
  if (!engine::IsAlive(music)) return;
  // Comes before the name check: a track already listed would match its own name there and, if
  // persistent, be destroyed.
  if (std::any_of(musicList.begin(), musicList.end(), [music](const auto& m) { return m.get() == music; })) return;
  if (Has(music->MusicName())) {
    engine::Log::Info("Multiple music items added: " + music->MusicName());
    if (music->Persist()) {
      engine::Log::Info("Destroying duplicate: " + music->MusicName());
      engine::Object::Destroy(music->gameObject());
    }
    return;
  }
  musicList.emplace_back(music);
}

void MusicService::Remove(MusicComponent* music) {
  // By address: a track being destroyed already reads empty.
  auto it = std::find_if(musicList.begin(), musicList.end(), [music](const auto& m) { return m.raw() == music; });
  // A track that Add refused is not in the list and is therefore not stopped here.
  if (it == musicList.end()) return;
  music->Stop(1.0f);
  musicList.erase(it);
  std::erase_if(musicList, [](const engine::Ref<MusicComponent>& m) { return !m; });
}

bool MusicService::Has(std::string_view name) const {
  return std::any_of(musicList.begin(), musicList.end(),
                     [name](const engine::Ref<MusicComponent>& m) { return m && AudioName::Same(m->MusicName(), name); });
}

MusicComponent* MusicService::Get(std::string_view name) const {
  for (const auto& music : musicList) {
    if (music && AudioName::Same(music->MusicName(), name)) return music.get();
  }
  engine::Log::Info("Can't find music: " + std::string(name));
  return nullptr;
}

void MusicService::Play(std::string_view name) {
  MusicComponent* music = Get(name);
  if (!music) {
    engine::Log::Info("Can't find music: " + std::string(name));
    return;
  }
  music->Play(true, 1.0f);
}

void MusicService::StopAll() {
  // Each Stop erases its track from the active list, so the loop needs a copy.
  auto copy = activeMusicList;
  for (const auto& music : copy) {
    if (music) music->Stop(1.0f);
  }
}

void MusicService::PauseAll() {
  // Paused tracks stay active, so UnPauseAll can reach them.
  auto copy = activeMusicList;
  for (const auto& music : copy) {
    if (music) music->Pause(1.0f);
  }
}

void MusicService::UnPauseAll() {
  auto copy = activeMusicList;
  for (const auto& music : copy) {
    if (music) music->UnPause(1.0f);
  }
}

void MusicService::TransitionToSnapshot(engine::AudioMixerSnapshot* snapshot, float duration) {
  if (snapshot) snapshot->TransitionTo(duration);
}

void MusicService::CleanUp() {
  // Started again when an earlier clean-up has ended, so a later one-shot track is stopped too.
  if (cleanUpSequence.running()) return;
  cleanUpSequence = engine::StartSequence(this, CRCleanUp());
}

engine::Task<> MusicService::CRCleanUp() {
  while (true) {
    std::erase_if(activeMusicList, [](const engine::Ref<MusicComponent>& m) { return !m; });
    if (activeMusicList.empty()) co_return;
    auto copy = activeMusicList;
    for (const auto& music : copy) {
      if (!music) continue;
      engine::AudioSource* source = music->AudioSource();
      // A looping track is left alone, but being active it keeps this loop running.
      if (source && source->loop()) continue;
      // Stop removes the track from the active list, which in time lets the check for an empty
      // list end the loop.
      if (music->HasFinished()) music->Stop(1.0f);
    }
    co_await engine::Delay(1.0f);
  }
}

}  // namespace RuzaduVaved::MusicSystem
