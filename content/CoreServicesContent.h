#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace engine

namespace RuzaduVaved::CurrencySystem {
class CurrencyScriptable;
}

namespace content {

inline constexpr const char* kMoneyCurrency = "Currencies/Money";
inline constexpr const char* kGameMixer = "Audio/GameMixer";

// The currency definitions and the game's audio mixer, as data assets.
void RegisterCoreServiceAssets();
// The currencies of the game settings asset, the soft currency first.
std::vector<engine::Ref<RuzaduVaved::CurrencySystem::CurrencyScriptable>> CurrencyDefinitions();

// For the main scene, which lives for the run: the sound and music services with the game's
// sounds and tracks, and the quality watchdog with its frame-rate counter.
void AddRunServices(engine::GameObject* services);

// For the game scene: the currency, score and camera services on `services`, the four standard
// virtual cameras under a brain on `camera`, the currency counter on `canvas`, and the music
// that follows the game's state.
void AddGameSceneServices(engine::Camera* camera, engine::GameObject* services, engine::Canvas* canvas);

}  // namespace content
