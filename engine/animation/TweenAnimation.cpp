/*
 * Builds a tween from the component's fields and keeps its handle in run_ for playback control.
 * CreateTween lets Make pick the tween for the animation type, then applies delay, loops, ease and
 * the other options before storing it. Start, Play and Restart go through CreateTween when no
 * tween exists, while Pause, Rewind, Complete and Kill just pass to the stored handle.
 */
#include "engine/animation/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace engine {

void TweenAnimation::OnCloned(const CloneMap& map) {
  // An empty target stays empty, so the clone falls back to its own transform in Make.
  if (Transform* t = target.get()) target = map.Remap(t);
}

void TweenAnimation::SetColorTarget(Object* owner, std::function<Color()> getter, std::function<void(Color)> setter) {
  colorOwner_ = owner;
  colorGetter_ = std::move(getter);
  colorSetter_ = std::move(setter);
}

void TweenAnimation::Start() {
  // A tween already made by an earlier call is left as it is, even when autoPlay is set.
  if (!run_->tween_) CreateTween(false, autoPlay);
}

// The completion callback captures this, so the tween must not outlive the component.
void TweenAnimation::OnDestroy() { run_->tween_.Kill(); }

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
      // Without an owner and both callbacks an empty tween is returned, which CreateTween does not
      // store.
      if (!owner || !colorGetter_ || !colorSetter_) {
        Log::Warning("TweenAnimation on '" + gameObject()->name() + "': no colour target");
        return Tween();
      }
      if (animationType == TweenAnimationType::Color) {
        return Tweens::To(owner, colorGetter_, colorSetter_, endValueColor, duration);
      }
      // Copies are captured, so a later SetColorTarget does not alter a fade already made.
      auto get = colorGetter_;
      auto set = colorSetter_;
      return Tweens::To(
          owner, [get] { return get().a; },
          [get, set](float a) {
            // The current colour is read on each call so that only alpha changes, and red, green
            // and blue set elsewhere during the fade are kept.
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
  if (run_->tween_) {
    if (!regenerateIfExists) {
      if (andPlay) run_->tween_.Play();
      return;
    }
    run_->tween_.Kill();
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
  // Paused before it is stored, so with andPlay false it waits for a later Play, which finds the
  // handle and does not build a second tween.
  if (!andPlay) made.Pause();
  run_->tween_ = made;
}

void TweenAnimation::Play() {
  if (run_->tween_) run_->tween_.Play();
  else CreateTween(false, true);
}

void TweenAnimation::Pause() { run_->tween_.Pause(); }
void TweenAnimation::Rewind() { run_->tween_.Rewind(); }

void TweenAnimation::Restart() {
  if (run_->tween_) run_->tween_.Restart();
  else CreateTween(false, true);
}

void TweenAnimation::Complete() { run_->tween_.Complete(); }
void TweenAnimation::Kill() { run_->tween_.Kill(); }

}  // namespace engine
