#pragma once

#include <string_view>

#include "core/cameras/CameraService.h"
#include "core/levels/LevelHandlerBase.h"
#include "engine/core/Ref.h"
#include "minigames/skill/draftoffer/DraftOfferSceneLevel.h"
#include "minigames/skill/draftoffer/DraftOfferUIHandler.h"

namespace RuzaduVaved {
class CharacterBase;
class TeamUniformManager;
}  // namespace RuzaduVaved

namespace RuzaduVaved::DraftOffer {

// The draft level's handler: it fills the offer cards, finds the character and his uniform
// manager, and holds the level's one pick.
class DraftOfferMiniGameSceneLevelHandler : public LevelSystem::LevelHandlerBase<DraftOfferSceneLevel> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferMiniGameSceneLevelHandler";

  DraftOfferUIHandler* UIHandler() const { return uiHandler.get(); }
  RuzaduVaved::TeamUniformManager* TeamUniformManager() const { return teamUniformManager.get(); }
  RuzaduVaved::CharacterBase* Character() const { return characterBase.get(); }
  // Set by the first pick and never cleared: a draft level takes one pick.
  bool IsDraftButtonClicked() const { return isDraftButtonClicked; }
  void IsDraftButtonClicked(bool value) { isDraftButtonClicked = value; }

  // Editor data.
  engine::Ref<DraftOfferUIHandler> uiHandler;

 protected:
  void Init() override;
  void LevelStarted() override {}
  void LevelCompleted(bool) override {}

 private:
  CameraSystem::CameraService* Cameras();

  engine::Ref<RuzaduVaved::TeamUniformManager> teamUniformManager;
  engine::Ref<RuzaduVaved::CharacterBase> characterBase;
  engine::Ref<CameraSystem::CameraService> cameraService;
  bool isDraftButtonClicked = false;
};

}  // namespace RuzaduVaved::DraftOffer
