/*
 * Holds the game-wide settings as plain public fields, filled from content and read through const
 * getters: a loading sprite and colour, four scene references and the list of currency assets.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/registry/SceneReference.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::CurrencySystem {
// A declaration is enough to name the type here; code that uses the currencies' members needs the
// full definition.
class CurrencyScriptable;
}

namespace RuzaduVaved {

// The game's settings asset (resource "ZorvikSettings"); the content fills every field.
class ZorvikSettings : public engine::Asset {
 public:
  // Zorvik::Settings loads the asset under this name, so the two must change together.
  static constexpr const char* kResourceName = "ZorvikSettings";

  const std::shared_ptr<engine::Sprite>& LoadingSprite() const { return loadingSprite; }
  engine::Color LoadingColor() const { return loadingColor; }
  const SceneReference& MainScene() const { return mainScene; }
  const SceneReference& InitialScene() const { return initialScene; }
  const SceneReference& GameScene() const { return gameScene; }
  const SceneReference& MetaScene() const { return metaScene; }
  // Returns the asset's own list without copying it, so the reference must not outlive the asset.
  const std::vector<engine::Ref<CurrencySystem::CurrencyScriptable>>& CurrencyScriptables() const {
    return currencyScriptables;
  }

  std::shared_ptr<engine::Sprite> loadingSprite;
  engine::Color loadingColor;
  SceneReference mainScene;
  SceneReference initialScene;
  SceneReference gameScene;
  SceneReference metaScene;
  std::vector<engine::Ref<CurrencySystem::CurrencyScriptable>> currencyScriptables;
};

}  // namespace RuzaduVaved
