/*
 * Runs the draft offer as two flashes around one pick. Starting the game starts the first flash,
 * which raises OnUIAppear at its brightest and brings the cards in. Raising OnApprove shows the
 * chosen team, starts the second flash, which raises OnUIDisappear, and begins the delayed
 * completion. The count of finished flashes decides which of the two events a flash raises, so
 * flashes and picks have to alternate.
 */
#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"

#include "core/registry/Zorvik.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "minigames/skill/draftoffer/DraftPickButton.h"

namespace RuzaduVaved::DraftOffer {

CameraSystem::CameraService* DraftOfferMiniGameHandler::Cameras() {
  if (!cameraService) cameraService = Zorvik::GetService<CameraSystem::CameraService>();
  return cameraService.get();
}

void DraftOfferMiniGameHandler::ToggleEvents(bool isToggled) {
  // Makes repeated calls harmless: completion and destruction both switch the events off, and a
  // second switch on would subscribe each method twice.
  if (isToggled == eventsOn) return;
  eventsOn = isToggled;
  if (isToggled) {
    OnUIAppear.Subscribe(this, &DraftOfferMiniGameHandler::UIAppear);
    OnUIDisappear.Subscribe(this, &DraftOfferMiniGameHandler::UIDisappear);
    OnApprove.Subscribe(this, &DraftOfferMiniGameHandler::ShowSelected);
    OnApprove.Subscribe(this, &DraftOfferMiniGameHandler::StartFade);
    OnApprove.Subscribe(this, &DraftOfferMiniGameHandler::ApproveDraft);
  } else {
    OnUIAppear.Unsubscribe(this, &DraftOfferMiniGameHandler::UIAppear);
    OnUIDisappear.Unsubscribe(this, &DraftOfferMiniGameHandler::UIDisappear);
    OnApprove.Unsubscribe(this, &DraftOfferMiniGameHandler::ShowSelected);
    OnApprove.Unsubscribe(this, &DraftOfferMiniGameHandler::StartFade);
    OnApprove.Unsubscribe(this, &DraftOfferMiniGameHandler::ApproveDraft);
  }
}

void DraftOfferMiniGameHandler::UIAppear() {
  if (draftOffer) draftOffer->Appear();
}

void DraftOfferMiniGameHandler::UIDisappear() {
  if (draftOffer) draftOffer->Disappear();
}

void DraftOfferMiniGameHandler::ShowSelected() {
  if (draftOffer) draftOffer->ShowSelected();
}

void DraftOfferMiniGameHandler::Init() {
  // The events go on before the cards are checked, so the methods they call test draftOffer
  // themselves.
  ToggleEvents(true);
  if (draftOfferManagerCharacter) draftOfferManagerCharacter->Init(this);
  if (!draftOffer) {
    engine::Log::Error(name() + ": no offer cards");
    return;
  }
  for (const auto& button : draftOffer->DraftPickButtons()) {
    if (button) button->SetMiniGame(this);
  }
}

void DraftOfferMiniGameHandler::MiniGameStarted() {
  if (auto* cameras = Cameras()) cameras->SetActiveCamera(cameras->GamePlayCamera());
  StartFade();
}

void DraftOfferMiniGameHandler::MiniGameCompleted(bool) { ToggleEvents(false); }

void DraftOfferMiniGameHandler::OnDestroy() { ToggleEvents(false); }

void DraftOfferMiniGameHandler::StartFade() {
  engine::Ref<DraftOfferMiniGameHandler> self(this);
  // The callback can come after the handler is destroyed, hence the checked reference instead of a
  // bare this.
  fadeSequence = engine::Tweens::Sequence().AppendInterval(1.25f).AppendCallback([self] {
    if (self) self->Flash();
  });
  fadeSequence.SetTarget(this);
}

void DraftOfferMiniGameHandler::Flash() {
  // Without an image neither card event is raised and the count stays as it is.
  if (!fadeImage) return;
  engine::Ref<DraftOfferMiniGameHandler> self(this);
  engine::Ref<engine::Image> image = fadeImage;
  engine::Tweens::Fade(image.get(), 1.0f, 0.3f).SetEase(engine::Ease::Linear).OnComplete([self, image] {
    if (!self) return;
    if (image) engine::Tweens::Fade(image.get(), 0.0f, 0.2f).SetEase(engine::Ease::Linear);
    // Count is read before it goes up: the first flash sees 0 and brings the cards, the second
    // sees 1 and removes them.
    if (self->count % 2 == 1) {
      self->OnUIDisappear.Raise();
    } else {
      self->OnUIAppear.Raise();
    }
    ++self->count;
  });
}

void DraftOfferMiniGameHandler::ApproveDraft() { engine::Run(this, CompleteDelay()); }

// Wins 3 s after the pick. The second flash hides the cards at 1.25 + 0.3 = 1.55 s, and completion
// unsubscribes the events, so a total delay shorter than that would leave the cards up.
engine::Task<> DraftOfferMiniGameHandler::CompleteDelay() {
  if (returnCamera) returnCamera->SetEnabled(true);
  co_await engine::Delay(1.5f);
  if (draftOfferManagerCharacter) draftOfferManagerCharacter->PlayApproveAnimation();
  co_await engine::Delay(1.5f);
  CompleteMiniGame(false);
}

}  // namespace RuzaduVaved::DraftOffer
