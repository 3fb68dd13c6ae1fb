#include "engine/animation/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {

TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : Behaviour(other),
      animationType(other.animationType),
      target(other.target),
      endValueV3(other.endValueV3),
      endValueFloat(other.endValueFloat),
      endValueColor(other.endValueColor),
      relative(other.relative),
      isFrom(other.isFrom),
      duration(other.duration),
      delay(other.delay),
      easeType(other.easeType),
      easeCurve(other.easeCurve),
      loops(other.loops),
      loopType(other.loopType),
      rotateMode(other.rotateMode),
      id(other.id),
      autoPlay(other.autoPlay),
      autoKill(other.autoKill),
      ignoreTimeScale(other.ignoreTimeScale),
      vibrato(other.vibrato),
      elasticity(other.elasticity),
      randomness(other.randomness),
      fadeOut(other.fadeOut),
      colorOwner_(other.colorOwner_),
      colorGetter_(other.colorGetter_),
      colorSetter_(other.colorSetter_) {}

void TweenAnimation::OnCloned(const CloneMap& map) {
  if (Transform* t = target.get()) target = map.Remap(t);
}

void TweenAnimation::SetColorTarget(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter) {
  colorOwner_ = owner;
  colorGetter_ = std::move(getter);
  colorSetter_ = std::move(setter);
}

void TweenAnimation::Start() {
  if (!tween_) CreateTween(false, autoPlay);
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

Tween TweenAnimation::Make() {
  Transform* t = target ? target.get() : transform();
  switch (animationType) {
    case TweenAnimationType::Move: return Tweens::Move(t, endValueV3, duration);
    case TweenAnimationType::LocalMove: return Tweens::LocalMove(t, endValueV3, duration);
    case TweenAnimationType::Rotate: return Tweens::Rotate(t, endValueV3, duration, rotateMode);
    case TweenAnimationType::LocalRotate: return Tweens::LocalRotate(t, endValueV3, duration, rotateMode);
    case TweenAnimationType::Scale: return Tweens::Scale(t, endValueV3, duration);
    case TweenAnimationType::PunchPosition: return Tweens::PunchPosition(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::PunchRotation: return Tweens::PunchRotation(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::PunchScale: return Tweens::PunchScale(t, endValueV3, duration, vibrato, elasticity);
    case TweenAnimationType::ShakePosition:
      return Tweens::ShakePosition(t, duration, endValueV3, vibrato, randomness, false, fadeOut);
    case TweenAnimationType::ShakeRotation:
      return Tweens::ShakeRotation(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::ShakeScale: return Tweens::ShakeScale(t, duration, endValueV3, vibrato, randomness, fadeOut);
    case TweenAnimationType::Color:
    case TweenAnimationType::Fade: {
      Object* owner = colorOwner_.get();
      if (!owner || !colorGetter_ || !colorSetter_) {
        Log::Warning("TweenAnimation on '" + gameObject()->name() + "': no colour target");
        return Tween();
      }
      if (animationType == TweenAnimationType::Color) {
        return Tweens::To(owner, colorGetter_, colorSetter_, endValueColor, duration);
      }
      auto get = colorGetter_;
      auto set = colorSetter_;
      return Tweens::To(
          owner, [get] { return get().a; },
          [get, set](float a) {
            Color c = get();
            c.a = a;
            set(c);
          },
          endValueFloat, duration);
    }
  }
  return Tween();
}

void TweenAnimation::CreateTween(bool regenerateIfExists, bool andPlay) {
  if (tween_) {
    if (!regenerateIfExists) {
      if (andPlay) tween_.Play();
      return;
    }
    tween_.Kill();
  }
  Tween made = Make();
  if (!made) return;
  made.SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill).SetRelative(relative).SetLink(this);
  if (easeCurve) made.SetEase(*easeCurve);
  else made.SetEase(easeType);
  if (!id.empty()) made.SetId(id);
  if (ignoreTimeScale) made.SetUpdate(true);
  if (isFrom) made.From(relative);
  made.OnComplete([this] { onComplete.Raise(); });
  if (!andPlay) made.Pause();
  tween_ = made;
}

void TweenAnimation::Play() {
  if (tween_) tween_.Play();
  else CreateTween(false, true);
}

void TweenAnimation::Pause() { tween_.Pause(); }
void TweenAnimation::Rewind() { tween_.Rewind(); }

void TweenAnimation::Restart() {
  if (tween_) tween_.Restart();
  else CreateTween(false, true);
}

void TweenAnimation::Complete() { tween_.Complete(); }
void TweenAnimation::Kill() { tween_.Kill(); }

}  // namespace engine
