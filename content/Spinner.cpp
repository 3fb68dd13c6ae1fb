/*
 * Runs an endless turn about the z axis as a tween that starts on enable and is killed on disable,
 * so a disabled object leaves no tween running.
 */
#include "content/Spinner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace content {

void Spinner::OnEnable() {
  spin.Kill();
  // Zero means no turning; it would otherwise be a turn that takes no time.
  if (secondsPerTurn == 0.0f) return;
  float turn = secondsPerTurn < 0.0f ? -360.0f : 360.0f;
  // The sign goes into the angle, since a duration can't be negative: -1.2 becomes -360 degrees in
  // 1.2 seconds. Incremental loops add turn to turn, so the motion has no jump back.
  spin = engine::Tweens::LocalRotate(transform(), {0.0f, 0.0f, turn}, std::fabs(secondsPerTurn),
                                     engine::RotateMode::LocalAxisAdd)
             .SetEase(engine::Ease::Linear)
             .SetLoops(-1, engine::LoopType::Incremental);
}

void Spinner::OnDisable() { spin.Kill(); }

}  // namespace content
