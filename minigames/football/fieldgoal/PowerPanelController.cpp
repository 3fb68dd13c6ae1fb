/*
 * Readies the power bar: emptied, given a paused endless fill and scaled to zero until other code
 * shows and plays it.
 */
#include "minigames/football/fieldgoal/PowerPanelController.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiTweens.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"

namespace RuzaduVaved::FootballKick {

void PowerPanelController::Init(FootballKickMiniGameHandler* newHandler) {
  handler = newHandler;
  powerTween.Kill();
  if (fillImage) {
    fillImage->SetFillAmount(0.0f);
    // The fill takes 1 s up and 1 s back, reading 0.5 at 0.5 s and again at 1.5 s.
    powerTween = engine::Tweens::FillAmount(fillImage.get(), 1.0f, 1.0f)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo)
                     .SetAutoKill(false);
    powerTween.Pause();
  }
  transform()->SetLocalScale(engine::Vector3::zero());
}

}  // namespace RuzaduVaved::FootballKick
