#pragma once

#include <string_view>

#include "core/levels/LevelBase.h"
#include "core/registry/SceneReference.h"

namespace RuzaduVaved::LevelSystem {

// A level that is a scene of its own, loaded into slot 1 of the scene stack.
class SceneLevel : public LevelBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.SceneLevel";

  void LoadLevel() override;
  // Empties slot 1 (and any slot above): the load of no scene unloads them.
  void UnloadLevel() override;

  SceneReference scene;
};

}  // namespace RuzaduVaved::LevelSystem
