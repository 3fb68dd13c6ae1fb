#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// A reusable record of tween settings, kept in an editor field and applied to any number of
// tweens with one call (`tween.Apply(settings)`). A setting left at its default leaves the
// tween's own as it is; timing settings (delay, loops, relative) follow the rules of their
// setters (they take effect before the tween starts and outside a sequence).
struct TweenSettings {
  Ease ease = Ease::Unset;
  float overshootOrAmplitude = 1.70158f;
  float period = 0.0f;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;

  TweenSettings& SetEase(Ease value, float overshoot = 1.70158f, float easePeriod = 0.0f) {
    ease = value;
    overshootOrAmplitude = overshoot;
    period = easePeriod;
    return *this;
  }
  TweenSettings& SetDelay(float seconds) {
    delay = seconds;
    return *this;
  }
  TweenSettings& SetLoops(int count, LoopType type = LoopType::Restart) {
    loops = count;
    loopType = type;
    return *this;
  }
  TweenSettings& SetRelative(bool value = true) {
    relative = value;
    return *this;
  }
  TweenSettings& SetUpdate(UpdateType type, bool ignoreScale = false) {
    updateType = type;
    ignoreTimeScale = ignoreScale;
    return *this;
  }
  TweenSettings& SetUpdate(bool ignoreScale) {
    ignoreTimeScale = ignoreScale;
    return *this;
  }
};

}  // namespace engine
