/*
 * Builds the aiming arrow's swing and publishes its position as a ratio. Init only prepares the
 * tween; the mini game's handler plays, pauses and rewinds it.
 */
#include "minigames/football/fieldgoal/DirectionPanelController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"

namespace RuzaduVaved::FootballKick {

void DirectionPanelController::Init(FootballKickMiniGameHandler* newHandler) {
  handler = newHandler;
  transform()->SetLocalScale(engine::Vector3::zero());
  // A second Init would otherwise leave two endless swings writing the same arrow.
  arrowTween.Kill();
  // The tween reads its starting point from here.
  arrowValue = kMaxAngle;
  arrowTween = engine::Tweens::To(
                   this, [this] { return arrowValue; }, [this](float v) { SetArrow(v); }, -kMaxAngle,
                   arrowTweenDuration)
                   .SetEase(arrowTweenEase)
                   .SetLoops(-1, engine::LoopType::Yoyo)
                   .SetAutoKill(false);
  arrowTween.Pause();
}

void DirectionPanelController::SetArrow(float degrees) {
  arrowValue = degrees;
  // 28 degrees becomes 0.5, and -56 becomes -1.
  currentArrowAngle = degrees / kMaxAngle;
  if (arrow) arrow->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace RuzaduVaved::FootballKick
