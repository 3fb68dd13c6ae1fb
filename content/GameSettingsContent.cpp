/*
 * Registers a factory that fills in the game's settings object: loading look, scene references and
 * currencies.
 */
#include "content/GameSettingsContent.h"

#include <memory>

#include "content/CoreServicesContent.h"
#include "content/kit/ui/Sprites.h"
#include "core/currency/CurrencyScriptable.h"
#include "core/registry/ZorvikSettings.h"
#include "engine/core/Resources.h"

namespace content {

void RegisterGameSettings() {
  // The sprite and currency lookups are inside the lambda, so they happen when it is called, and
  // what they need must be available by then.
  engine::Resources::Register(RuzaduVaved::ZorvikSettings::kResourceName, [] {
    auto settings = std::make_shared<RuzaduVaved::ZorvikSettings>();
    settings->loadingSprite = kit::Sprites::Get("icon_football");
    settings->loadingColor = engine::Color(0.0862745121f, 0.101960786f, 0.141176477f, 1.0f);
    settings->mainScene = RuzaduVaved::SceneReference("Scenes/ZorvikMainScene");
    // The initial scene and the game scene are the same one, so renaming it means changing both
    // lines.
    settings->initialScene = RuzaduVaved::SceneReference("Scenes/ZorvikGameScene");
    settings->gameScene = RuzaduVaved::SceneReference("Scenes/ZorvikGameScene");
    settings->metaScene = RuzaduVaved::SceneReference("Scenes/ZorvikMetaScene");
    settings->currencyScriptables = CurrencyDefinitions();
    return settings;
  });
}

}  // namespace content
