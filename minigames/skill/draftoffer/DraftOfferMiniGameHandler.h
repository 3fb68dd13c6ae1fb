#pragma once

#include <string_view>

#include "core/cameras/CameraService.h"
#include "core/levels/MiniGameHandlerBase.h"
#include "engine/async/Task.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "minigames/skill/draftoffer/DraftOfferManager.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGame.h"
#include "minigames/skill/draftoffer/DraftOfferUIHandler.h"

namespace RuzaduVaved::DraftOffer {

// The draft offer: behind a white flash the offer cards come in; the pick (on the cards'
// buttons) shows the chosen team, flashes the cards away, nods the deal through on the
// character and wins 3 s later.
class DraftOfferMiniGameHandler : public LevelSystem::MiniGameHandlerBase<DraftOfferMiniGame> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferMiniGameHandler";

  engine::Event<> OnApprove;
  engine::Event<> OnUIAppear;
  engine::Event<> OnUIDisappear;

  DraftOfferUIHandler* DraftOffer() const { return draftOffer.get(); }
  // How many flashes have finished: the first brings the cards, the second takes them away.
  int Count() const { return count; }

  void ToggleEvents(bool isToggled);
  // One flash: after 1.25 s the image goes opaque in 0.3 s and clears in 0.2 s, the cards
  // coming or going as it clears.
  void StartFade();
  void ApproveDraft();
  engine::Task<> CompleteDelay();

  // Editor data.
  engine::Ref<engine::VirtualCamera> returnCamera;
  engine::Ref<engine::Image> fadeImage;
  engine::Ref<DraftOfferUIHandler> draftOffer;
  engine::Ref<DraftOfferManager> draftOfferManagerCharacter;

 protected:
  void Init() override;
  void MiniGameStarted() override;
  void MiniGameCompleted(bool isFail) override;
  void OnDestroy() override;

 private:
  CameraSystem::CameraService* Cameras();
  void Flash();
  void ShowSelected();
  void UIAppear();
  void UIDisappear();

  engine::Sequence fadeSequence;
  engine::Ref<CameraSystem::CameraService> cameraService;
  int count = 0;
  bool eventsOn = false;
};

}  // namespace RuzaduVaved::DraftOffer
