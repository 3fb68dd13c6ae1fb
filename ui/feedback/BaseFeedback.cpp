/*
 * Plays a popup's life as one tween sequence: the content scales in, wobbles, leaves by fading or
 * shrinking, and the end calls Disappear. The sequence carries an id made from the content, by
 * which spawning, despawning, destroying and appearing again stop it. Spawning resets the
 * settings, so custom values must be set after OnSpawn and before PreAppear, which builds the
 * sequence from them.
 */
#include "ui/feedback/BaseFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace RuzaduVaved::FeedbackSystem {

namespace {
constexpr float kScaleTime = 0.25f;
constexpr float kFloatTime = 0.5f;
constexpr float kTurnDelay = 0.1f;
}  // namespace

// Settings such as duration and scale are not copied here, since SetDefaults rewrites them on
// Initialize and on spawn.
BaseFeedback::BaseFeedback(const BaseFeedback& other)
    : IPanel(other), BasePanel(other), IFeedback(other), engine::IPoolable(other), content(other.content) {}

void BaseFeedback::OnCloned(const engine::CloneMap& map) {
  BasePanel::OnCloned(map);
  content = map.Remap(content.get());
}

// Uses the instance id of the content, so stopping one popup's tweens leaves those of other popups
// running.
engine::TweenId BaseFeedback::ContentTweenId() const {
  return content ? engine::TweenId(content->GetInstanceID()) : engine::TweenId();
}

void BaseFeedback::KillContentTweens() const { engine::Tweens::Kill(ContentTweenId()); }

void BaseFeedback::Initialize() {
  BasePanel::Initialize();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  SetDefaults();
}

void BaseFeedback::SetDefaults() {
  duration = 0.25f;
  scale = 1.0f;
  // Also undoes the sign change PreAppear may have made, so a reused popup starts from the same
  // angle.
  rotationAngle = 30.0f;
  rotationRepeat = 5;
  appearPosition = {0.0f, 0.0f};
  disappearPosition = {0.0f, 50.0f};
  hasFadeOnDisappear = true;
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  if (content) content->SetLocalScale(engine::Vector3::zero());
}

void BaseFeedback::OnSpawn() {
  KillContentTweens();
  SetDefaults();
}

void BaseFeedback::OnDespawn() {
  KillContentTweens();
  SetDefaults();
}

void BaseFeedback::OnDestroy() {
  BasePanel::OnDestroy();
  KillContentTweens();
}

void BaseFeedback::PreAppear() {
  BasePanel::PreAppear();
  KillContentTweens();
  // Picks at random which side the content leans to first.
  if (engine::Random::Range(0, 2) == 1) rotationAngle = -rotationAngle;
  float angle = rotationAngle;
  rect->SetAnchoredPosition(appearPosition);
  if (!content) {
    engine::Log::Error(name() + ": a feedback popup needs its content");
    // Without content there is no sequence to reach Disappear, so the popup is removed here.
    engine::Object::Destroy(gameObject());
    return;
  }

  engine::RectTransform* part = content.get();
  part->SetLocalScale(engine::Vector3::zero());
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.SetId(ContentTweenId()).SetTarget(part);
  sequence.Append(engine::Tweens::Scale(part, scale, kScaleTime).SetEase(engine::Ease::OutBack));
  // Runs alongside the scale-in: with the default duration of 0.25 it waits 0.1 s and turns for
  // 0.125 s, ending at 0.225 s, before the scale ends at 0.25 s.
  sequence.Join(engine::Tweens::LocalRotate(part, {0.0f, 0.0f, angle}, duration * 0.5f)
                    .SetEase(engine::Ease::InOutSine)
                    .SetDelay(kTurnDelay));
  // Each loop swings between angle and -angle. The default 5 loops of 0.25 s take 1.25 s, and an
  // odd count ends at -angle.
  sequence.Append(engine::Tweens::LocalRotate(part, {0.0f, 0.0f, -angle}, duration)
                      .SetLoops(rotationRepeat, engine::LoopType::Yoyo)
                      .SetEase(engine::Ease::InOutSine));
  if (hasFadeOnDisappear) {
    // Joined to the wobble, so the drift and the fade start with it instead of after it.
    sequence.Join(engine::Tweens::AnchorPos(part, disappearPosition, kFloatTime).SetEase(engine::Ease::OutSine));
    sequence.Join(engine::Tweens::Fade(canvasGroup.get(), 0.0f, kFloatTime));
  } else {
    // Straightens the content from the wobble's last angle before it shrinks; with the defaults
    // these two steps add 0.125 s and 0.25 s.
    sequence.Append(engine::Tweens::LocalRotate(part, {0.0f, 0.0f, 0.0f}, duration * 0.5f).SetEase(engine::Ease::InOutSine));
    sequence.Append(engine::Tweens::Scale(part, 0.0f, kScaleTime).SetEase(engine::Ease::InBack));
  }
  // Captures `this`, which is why OnDespawn and OnDestroy kill the sequence: it must not call
  // Disappear on a popup already put away.
  sequence.OnComplete([this] { Disappear(); });
}

void BaseFeedback::PostDisappear() {
  BasePanel::PostDisappear();
  engine::Object::Destroy(gameObject());
}

}  // namespace RuzaduVaved::FeedbackSystem
