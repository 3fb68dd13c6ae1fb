/*
 * Plays a press-and-hold: hand and shadow shrink, the container shakes while the circle grows,
 * then everything returns to rest. In both repeat types the completion callback starts the next
 * round, which first moves the panel to a newly drawn position; restart also fades the hand out
 * before that.
 */
#include "ui/tutorials/TapAndHoldHandTutorial.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::TutorialSystem {

namespace {
constexpr float kStepTime = 0.25f;
constexpr engine::Vector2 kCircleSize{60.0f, 60.0f};
}  // namespace

// The circle belongs to this class alone, so the base remapping doesn't cover it.
void TapAndHoldHandTutorial::OnCloned(const engine::CloneMap& map) {
  BaseHandTutorial::OnCloned(map);
  circleImage = map.Remap(circleImage.get());
}

void TapAndHoldHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  duration = 2.0f;
}

// Ignores appearInOrder and leaves the position index alone, so the same position can come up
// twice in a row.
engine::Vector2 TapAndHoldHandTutorial::RandomAppearPosition() const {
  if (appearPositions.empty()) return {0.0f, 0.0f};
  return appearPositions[engine::Random::Range(0, static_cast<int>(appearPositions.size()))];
}

void TapAndHoldHandTutorial::PlayHandAnimation(bool isFirst) {
  if (handImage) engine::Tweens::Kill(engine::TweenId(handImage->GetInstanceID()));
  if (circleImage) engine::Tweens::Kill(engine::TweenId(circleImage->GetInstanceID()));
  engine::RectTransform* circle = circleImage ? circleImage->rectTransform() : nullptr;
  // Each round starts with the circle closed, even if the last one was cut short while it was
  // growing.
  if (circle) circle->SetSizeDelta({0.0f, 0.0f});

  engine::Sequence sequence = StartHandSequence(false);
  engine::Vector2 position = RandomAppearPosition();
  // PreAppear has already placed the panel for the first round, so only later rounds travel,
  // taking delayBetweenLoops as the travel time.
  if (!isFirst) sequence.Append(engine::Tweens::AnchorPos(rect.get(), position, delayBetweenLoops));

  bool pingPong = repeatType == TutorialSystem::RepeatType::PingPong;
  engine::Transform* hand = handImage ? handImage->transform() : nullptr;
  engine::Transform* shadow = shadowImage ? shadowImage->transform() : nullptr;

  // Hold.
  sequence.Append(engine::Tweens::Scale(hand, scale * 0.8f, kStepTime));
  sequence.Join(engine::Tweens::Scale(shadow, scale * 0.8f, kStepTime));
  JoinShadowMove(sequence, {-5.0f, -5.0f});
  sequence.Append(engine::Tweens::ShakeRotation(handContainer.get(), duration, engine::Vector3(0.0f, 0.0f, 30.0f), 4,
                                                90.0f, true));
  // The growth time depends on the repeat type, not on the duration setting, which governs the
  // shake alone.
  sequence.Join(engine::Tweens::SizeDelta(circle, kCircleSize, pingPong ? 4.0f : 2.0f).SetEase(engine::Ease::OutQuad));

  // Release.
  sequence.Append(engine::Tweens::Scale(hand, scale, kStepTime));
  sequence.Join(engine::Tweens::SizeDelta(circle, {0.0f, 0.0f}, kStepTime));
  JoinShadowMove(sequence, {-10.0f, -10.0f});
  sequence.Join(engine::Tweens::Scale(shadow, scale, kStepTime));

  if (!pingPong) AppendFadeOut(sequence);
  sequence.OnComplete([this] { PlayHandAnimation(false); });
}

}  // namespace RuzaduVaved::TutorialSystem
