#pragma once

#include <string_view>

#include "core/levels/LevelBase.h"
#include "engine/core/Prefab.h"

namespace RuzaduVaved::LevelSystem {

// A level made from a template object, created under the level service's object.
class TemplateLevel : public LevelBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.TemplateLevel";

  const engine::Prefab& Template() const { return levelTemplate; }

  void LoadLevel() override;
  // Destroys the linked level handler's object.
  void UnloadLevel() override;

  engine::Prefab levelTemplate;
};

}  // namespace RuzaduVaved::LevelSystem
