/*
 * Plays one tap per sequence and builds a new one on completion, because each round needs the next
 * appear position. With the defaults, a later ping-pong round takes 0.3 s each to move, press and
 * release, 0.9 s in all.
 */
#include "ui/tutorials/TapHandTutorial.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::TutorialSystem {

void TapHandTutorial::SetDefaults() {
  BaseHandTutorial::SetDefaults();
  duration = 0.3f;
  delayBetweenLoops = 0.3f;
}

void TapHandTutorial::PlayHandAnimation(bool isFirst) {
  engine::Sequence sequence = StartHandSequence();
  engine::Vector2 position = AppearPosition();
  if (!isFirst) sequence.Append(engine::Tweens::AnchorPos(rect.get(), position, delayBetweenLoops));
  AppendPress(sequence, duration, true);
  AppendRelease(sequence, duration);
  if (repeatType == TutorialSystem::RepeatType::Restart) AppendFadeOut(sequence);
  sequence.OnComplete([this] { PlayHandAnimation(false); });
}

}  // namespace RuzaduVaved::TutorialSystem
