/*
 * Sets the scene service's activation flag on Awake, which lets a wrapped load stop waiting before
 * its timeout.
 */
#include "core/scenes/SceneActivationHandler.h"

#include "core/registry/Zorvik.h"
#include "core/scenes/SceneService.h"

namespace RuzaduVaved::SceneSystem {

void SceneActivationHandler::Awake() {
  if (auto* sceneService = Zorvik::GetService<SceneService>()) sceneService->IsSceneActivated = true;
}

}  // namespace RuzaduVaved::SceneSystem
