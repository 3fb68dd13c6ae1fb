#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/levels/LevelBase.h"
#include "engine/core/Asset.h"

namespace RuzaduVaved::LevelSystem {

// Levels in playing order, with the set's JSON form {"id":...,"levels":[{"id":...},...]}.
class LevelSet : public engine::Asset {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.LevelSet";

  using Dictionary = std::unordered_map<std::string, std::shared_ptr<LevelBase>>;

  // The JSON form of a set as read from a text: its id and its level ids in order. Entries
  // without a text id are left out.
  struct LevelSetDTO {
    std::string id;
    std::vector<std::string> levels;
  };
  enum class ParseResult { Ok, NotJson, Empty };
  // Never throws; `error` gets the reader's message when the text is no JSON at all.
  static ParseResult Parse(std::string_view json, LevelSetDTO& out, std::string& error);
  // The compact form: no spaces or line breaks, "id" first.
  static std::string Write(const std::string& id, const std::vector<std::string>& levelIds);

  LevelSet() = default;
  // A copy has the same levels and builds its own dictionary.
  LevelSet(const LevelSet& other);

  const std::string& ID() const { return id; }
  const std::vector<std::shared_ptr<LevelBase>>& Levels() const { return levels; }
  void SetID(std::string newID) { id = std::move(newID); }
  void ClearLevels();
  void AddLevel(std::shared_ptr<LevelBase> level);

  // Null when the set has no levels; otherwise the levels by id (the first of an id wins).
  const Dictionary* LevelDictionary();
  void GenerateDictionary();

  void SetJson(std::string json) { levelSetJson = std::move(json); }
  const std::string& GetJson(bool serializeIfEmpty);
  std::string SerializeLevelSet();
  void DeserializeLevelSet();

  static bool IsListValid(const std::vector<std::shared_ptr<LevelBase>>* list) { return list && !list->empty(); }

  std::string id;
  std::string levelSetJson;
  std::vector<std::shared_ptr<LevelBase>> levels;

 private:
  std::optional<Dictionary> _levelDictionary;
};

}  // namespace RuzaduVaved::LevelSystem
