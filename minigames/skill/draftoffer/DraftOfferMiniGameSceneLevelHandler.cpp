/*
 * Prepares the draft level: hands itself to the offer cards, looks up the character and his
 * uniform manager, and selects the ready camera. A missing part is logged and the remaining steps
 * still run.
 */
#include "minigames/skill/draftoffer/DraftOfferMiniGameSceneLevelHandler.h"

#include "character/models/CharacterBase.h"
#include "character/team/TeamUniformManager.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::DraftOffer {

CameraSystem::CameraService* DraftOfferMiniGameSceneLevelHandler::Cameras() {
  if (!cameraService) cameraService = Zorvik::GetService<CameraSystem::CameraService>();
  return cameraService.get();
}

void DraftOfferMiniGameSceneLevelHandler::Init() {
  if (uiHandler) {
    uiHandler->Init(this);
  } else {
    engine::Log::Error(name() + ": no offer cards");
  }
  characterBase = gameObject()->GetComponentInChildren<CharacterBase>(true);
  // The manager is sought on the character's own object, so the character has to be found first.
  if (characterBase) teamUniformManager = characterBase->GetComponent<RuzaduVaved::TeamUniformManager>();
  if (!characterBase || !teamUniformManager) {
    engine::Log::Error(name() + (characterBase ? ": the character has no team uniform manager" : ": no character"));
  }
  // Stays active until the mini game starts and its handler switches to the gameplay camera.
  if (auto* cameras = Cameras()) cameras->SetActiveCamera(cameras->GameReadyCamera());
}

}  // namespace RuzaduVaved::DraftOffer
