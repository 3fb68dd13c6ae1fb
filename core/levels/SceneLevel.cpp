/*
 * Loads a level by passing its scene's path to the scene service; without that service, loading
 * and unloading do nothing.
 */
#include "core/levels/SceneLevel.h"

#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"

namespace RuzaduVaved::LevelSystem {

void SceneLevel::LoadLevel() {
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadScene(scene.ScenePath(), 1, true);
}

void SceneLevel::UnloadLevel() {
  if (auto* scenes = Zorvik::GetService<SceneSystem::SceneService>()) scenes->LoadScene("", 1, true);
}

}  // namespace RuzaduVaved::LevelSystem
