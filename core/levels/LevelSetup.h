#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/levels/LevelSet.h"
#include "engine/core/Asset.h"

namespace RuzaduVaved::LevelSystem {

// A pool of every level and the JSON (from remote configuration) that picks and orders the
// levels of the set to play; the fallback set and then the pool serve when the JSON does not.
class LevelSetup : public engine::Asset {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.LevelSetup";

  LevelSetup() = default;
  // A copy keeps the sets and the JSON, and generates its own set.
  LevelSetup(const LevelSetup& other);

  // The debug switch that plays the pool whatever the JSON says.
  static bool ForcePoolSet();
  void SetLevelSetupJson(std::string json) { _levelSetupJson = std::move(json); }
  const std::string& LevelSetupJson() const { return _levelSetupJson; }

  // The set to play.
  std::shared_ptr<LevelSet> Set();
  // A copy of `levelSetToUse` with the JSON's id and the levels the JSON names, in its order;
  // nothing when the inputs or the JSON do not allow one.
  static std::shared_ptr<LevelSet> GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                    const std::string& jsonToUse);

  std::shared_ptr<LevelSet> poolSet;
  std::shared_ptr<LevelSet> fallbackSet;
  std::shared_ptr<LevelSet> targetSet;

 private:
  std::string _levelSetupJson;
  std::shared_ptr<LevelSet> _generatedSet;
};

}  // namespace RuzaduVaved::LevelSystem
