/*
 * Builds the sliding gesture: an optional press, a move of the container, then a release or a
 * fade-out. Ping-pong runs one endless sequence back and forth, while restart plays it once and
 * calls PlayHandAnimation again.
 */
#include "ui/tutorials/SlideHandTutorial.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::TutorialSystem {

namespace {
constexpr float kTapTime = 0.25f;
constexpr float kFadeOutDelay = 0.2f;
}  // namespace

void SlideHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  duration = 0.5f;
  to = {200.0f, 0.0f};
  hasTapAnimation = true;
}

void SlideHandTutorial::PlayHandAnimation(bool isFirst) {
  (void)isFirst;
  engine::Vector2 start = rect->anchoredPosition();
  if (handContainer) handContainer->SetAnchoredPosition({0.0f, 0.0f});
  if (textArea) {
    // Starting at x = 0 with the default target 200, the bubble sits at x = 100.
    textArea->rectTransform()->SetAnchoredPosition({(to.x - start.x) * 0.5f + textOffset.x, textOffset.y});
  }
  if (engine::RectTransform* shadow = ShadowRect()) shadow->SetAnchoredPosition({-10.0f, -10.0f});

  engine::Sequence sequence = StartHandSequence();
  bool pingPong = repeatType == TutorialSystem::RepeatType::PingPong;
  if (hasTapAnimation) AppendPress(sequence, kTapTime, pingPong);
  // The container moves relative to the panel, so the target is a difference: from (50, 20) to
  // (200, 0) it travels (150, -20).
  sequence.Append(engine::Tweens::AnchorPos(handContainer.get(), to - start, duration).SetEase(ease));
  if (pingPong) {
    if (hasTapAnimation) AppendRelease(sequence, kTapTime);
    sequence.SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    AppendFadeOut(sequence, kFadeOutDelay);
    sequence.OnComplete([this] { PlayHandAnimation(false); });
  }
}

}  // namespace RuzaduVaved::TutorialSystem
