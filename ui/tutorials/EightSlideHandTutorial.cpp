/*
 * Moves the hand along a path played by an animator instead of a tween sequence, so the looping
 * comes from the animation and not from a completion callback.
 */
#include "ui/tutorials/EightSlideHandTutorial.h"

#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved::TutorialSystem {

// The copy constructor leaves this cached reference out, so a clone finds its own animator.
engine::Animator* EightSlideHandTutorial::Animator() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  return animator.get();
}

void EightSlideHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  duration = 1.5f;
  textOffset = {0.0f, -250.0f};
}

void EightSlideHandTutorial::PlayHandAnimation(bool isFirst) {
  (void)isFirst;
  SetHandAlphas(1.0f, 0.25f);
  rect->SetAnchoredPosition(AppearPosition());
  engine::Animator* path = Animator();
  if (!path) return;
  // A zero duration plays the path at the clip's own pace.
  path->SetSpeed(duration > 0.0f ? 1.0f / duration : 1.0f);
  path->Play("");
}

}  // namespace RuzaduVaved::TutorialSystem
