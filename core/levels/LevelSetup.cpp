/*
 * Chooses the set to play from a pool, a fallback and a JSON text. Set() generates a set by
 * looking up the JSON's ids in the pool and keeps it for later calls. Generation works on a copy,
 * so the pool stays complete, while the level objects are shared between the two.
 */
#include "core/levels/LevelSetup.h"

#include <stdexcept>
#include <unordered_set>

#include "core/save/SaveKeys.h"
#include "core/save/SaveService.h"
#include "framework/facade/ZorvikFramework.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

namespace {
// A set holding nothing but null entries counts as having no levels.
bool HasLevels(const std::shared_ptr<LevelSet>& set) {
  if (!set) return false;
  const LevelSet::Dictionary* dictionary = set->LevelDictionary();
  return dictionary && !dictionary->empty();
}
}  // namespace

LevelSetup::LevelSetup(const LevelSetup& other)
    : engine::Asset(other),
      poolSet(other.poolSet),
      fallbackSet(other.fallbackSet),
      targetSet(other.targetSet),
      _levelSetupJson(other._levelSetupJson) {}

bool LevelSetup::ForcePoolSet() { return SaveSystem::SaveService::Get(SaveSystem::SaveKeys::ForcePoolSet, false); }

std::shared_ptr<LevelSet> LevelSetup::Set() {
  if (ForcePoolSet()) return poolSet;
  // A null result is tried again on the next call, but a set without matches is kept. Once a set
  // is kept, new JSON has no effect on this instance.
  if (!_generatedSet) _generatedSet = GenerateLevelSet(poolSet, _levelSetupJson);
  if (HasLevels(_generatedSet)) return _generatedSet;
  if (HasLevels(fallbackSet)) return fallbackSet;
  return poolSet;
}

std::shared_ptr<LevelSet> LevelSetup::GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                       const std::string& jsonToUse) {
  if (!levelSetToUse) {
    engine::Log::Warning("Level set to use is null! Stopping...");
    return nullptr;
  }
  // This points into the source set's own dictionary, so that set must not change while the ids
  // are looked up below.
  const LevelSet::Dictionary* source = levelSetToUse->LevelDictionary();
  if (!source || source->empty()) {
    engine::Log::Warning("Level set to use dictionary is null or empty! Stopping...");
    return nullptr;
  }
  if (jsonToUse.empty()) {
    engine::Log::Warning("JSON to use is null or empty! Stopping...");
    return nullptr;
  }

  LevelSet::LevelSetDTO dto;
  std::string error;
  switch (LevelSet::Parse(jsonToUse, dto, error)) {
    case LevelSet::ParseResult::NotJson:
      engine::Log::Error(error);
      engine::Log::Error("Specified string is not a valid JSON string that defines a level set. Stopping...");
      // Unparsable text is also reported as a crash; valid JSON without usable levels is only
      // logged.
      Framework::ZorvikFramework::TrackCrash(std::runtime_error(error));
      return nullptr;
    case LevelSet::ParseResult::Empty:
      engine::Log::Error("Deserialized level set is null or empty! Stopping...");
      return nullptr;
    case LevelSet::ParseResult::Ok:
      break;
  }

  auto generated = std::make_shared<LevelSet>(*levelSetToUse);
  generated->SetID(dto.id);
  // Clears the copy's list alone; the source and its dictionary still hold the levels to pick
  // from.
  generated->ClearLevels();
  std::unordered_set<std::string> taken;
  for (const std::string& levelId : dto.levels) {
    // Repeated and unknown ids are passed over: with a pool of a, b, c, the ids b, x, b, a give b,
    // a.
    if (levelId.empty() || taken.contains(levelId)) continue;
    auto it = source->find(levelId);
    if (it == source->end() || !it->second) continue;
    generated->AddLevel(it->second);
    taken.insert(levelId);
  }

  if (!generated->Levels().empty()) {
    engine::Log::Info("Level set generation from " + levelSetToUse->ID() +
                      " has succeed! Total level count: " + std::to_string(generated->Levels().size()));
  } else {
    engine::Log::Warning("There are no levels with IDs that matches the JSON definition! Stopping...");
  }
  // With no match this is an empty set, not null; Set() rejects it through HasLevels.
  return generated;
}

}  // namespace RuzaduVaved::LevelSystem
