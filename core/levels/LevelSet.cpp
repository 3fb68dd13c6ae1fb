/*
 * Keeps an ordered list of shared levels and converts between that list and its JSON form. Parse
 * and Write handle the text alone, while SerializeLevelSet and DeserializeLevelSet apply it to the
 * list. JSON carries ids and no level data, so reading can only select and reorder levels the set
 * already holds. The id lookup is built on demand and dropped when the methods here change the
 * list; code that edits the public list directly must call GenerateDictionary itself.
 */
#include "core/levels/LevelSet.h"

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

LevelSet::ParseResult LevelSet::Parse(std::string_view json, LevelSetDTO& out, std::string& error) {
  out = {};
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    error = e.what();
    return ParseResult::NotJson;
  }
  if (!document.is_object()) return ParseResult::Empty;
  if (auto idIt = document.find("id"); idIt != document.end() && idIt->is_string()) out.id = idIt->get<std::string>();
  auto levelsIt = document.find("levels");
  if (levelsIt == document.end() || !levelsIt->is_array() || levelsIt->empty()) return ParseResult::Empty;
  // Malformed entries are skipped without failing the parse, so the result can be Ok with no ids,
  // as for a levels array of [{"id":5}]. Callers have to handle an empty list.
  for (const nlohmann::json& level : *levelsIt) {
    if (!level.is_object()) continue;
    auto levelId = level.find("id");
    if (levelId == level.end() || !levelId->is_string()) continue;
    out.levels.push_back(levelId->get<std::string>());
  }
  return ParseResult::Ok;
}

std::string LevelSet::Write(const std::string& setId, const std::vector<std::string>& levelIds) {
  // The ordered type keeps insertion order, which puts the id first; the plain json type would
  // sort keys.
  nlohmann::ordered_json document;
  document["id"] = setId;
  document["levels"] = nlohmann::ordered_json::array();
  // The double braces make each entry an object; a single pair would append a two-element array.
  for (const std::string& levelId : levelIds) document["levels"].push_back({{"id", levelId}});
  // Invalid UTF-8 in an id is replaced, where the default handler would throw.
  return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The level objects themselves are shared with the original; only the list is separate.
LevelSet::LevelSet(const LevelSet& other)
    : engine::Asset(other), id(other.id), levelSetJson(other.levelSetJson), levels(other.levels) {}

void LevelSet::ClearLevels() {
  levels.clear();
  _levelDictionary.reset();
}

void LevelSet::AddLevel(std::shared_ptr<LevelBase> level) {
  levels.push_back(std::move(level));
  _levelDictionary.reset();
}

// The pointer is good until the list is changed through this class or the dictionary is rebuilt. A
// list of nulls yields an empty dictionary, not a null pointer, so callers test for both.
const LevelSet::Dictionary* LevelSet::LevelDictionary() {
  if (levels.empty()) return nullptr;
  if (!_levelDictionary || _levelDictionary->empty()) GenerateDictionary();
  return &*_levelDictionary;
}

void LevelSet::GenerateDictionary() {
  Dictionary dictionary;
  for (const auto& level : levels) {
    if (level) dictionary.try_emplace(level->id, level);
  }
  _levelDictionary = std::move(dictionary);
}

// Serializing on demand also cleans the level list, so this getter can change the set.
const std::string& LevelSet::GetJson(bool serializeIfEmpty) {
  if (levelSetJson.empty() && serializeIfEmpty) SerializeLevelSet();
  return levelSetJson;
}

// Rewrites the list as well as the JSON: levels a, b, null, a become a, b in both. With an empty
// list the stored JSON stays as it was.
std::string LevelSet::SerializeLevelSet() {
  if (levels.empty()) {
    engine::Log::Warning("There are no levels to serialize. Returning empty string!");
    return "";
  }
  std::unordered_set<std::string> seen;
  std::vector<std::shared_ptr<LevelBase>> kept;
  for (const auto& level : levels) {
    if (!level) {
      engine::Log::Error("Levels list includes null elements. Will remove null values!");
      continue;
    }
    if (!seen.insert(level->id).second) {
      engine::Log::Error("There are more than one level with id:" + level->id + ". Will remove duplicates!");
      continue;
    }
    kept.push_back(level);
  }
  levels = std::move(kept);
  _levelDictionary.reset();

  std::vector<std::string> ids;
  for (const auto& level : levels) ids.push_back(level->id);
  levelSetJson = Write(id, ids);
  engine::Log::Info("Serialization succeeded!");
  return levelSetJson;
}

void LevelSet::DeserializeLevelSet() {
  if (levelSetJson.empty()) {
    engine::Log::Error("Level set json is null or empty!");
    return;
  }
  // Rebuilt even if one exists, because the public list may have been edited since.
  GenerateDictionary();
  if (_levelDictionary->empty()) {
    engine::Log::Warning("Level dictionary is null or empty!");
    return;
  }
  LevelSetDTO dto;
  std::string error;
  switch (Parse(levelSetJson, dto, error)) {
    case ParseResult::NotJson:
      engine::Log::Error(error);
      engine::Log::Error("Specified string is not a valid JSON string that defines a level set!");
      return;
    case ParseResult::Empty:
      engine::Log::Error("Deserialized level set is null or empty!");
      return;
    case ParseResult::Ok:
      break;
  }
  std::unordered_set<std::string> taken;
  std::vector<std::shared_ptr<LevelBase>> picked;
  for (const std::string& levelId : dto.levels) {
    if (levelId.empty() || taken.contains(levelId)) continue;
    auto it = _levelDictionary->find(levelId);
    if (it == _levelDictionary->end() || !it->second) continue;
    picked.push_back(it->second);
    taken.insert(levelId);
  }
  if (picked.empty()) {
    engine::Log::Warning("There are no levels with IDs that matches the JSON definition!");
    return;
  }
  // Reached only on success, so each failure above leaves the list untouched. Levels a, b, c with
  // JSON ids c, x, a, c become c, a; b is gone from this set afterwards. The set's own id is not
  // taken from the JSON.
  levels = std::move(picked);
  _levelDictionary.reset();
  engine::Log::Info("Deserialization succeeded!");
}

}  // namespace RuzaduVaved::LevelSystem
