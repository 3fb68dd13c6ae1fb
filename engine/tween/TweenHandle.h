#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenSettings.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
}

// What Tween and Sequence handles share: they name one tween and read empty once it is killed
// (or its target destroyed), so a handle kept after its tween is gone is harmless: settings and
// controls on it do nothing and queries give zero.
class TweenHandleBase {
 public:
  bool IsActive() const { return core() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenHandleBase& a, const TweenHandleBase& b) {
    return a.slot_ == b.slot_ && a.uid_ == b.uid_;
  }

  // The live tween behind the handle, or null (for the engine's own modules).
  detail::TweenCore* core() const;

 protected:
  TweenHandleBase() = default;
  explicit TweenHandleBase(const detail::TweenCore* core);
  void CopyFrom(const TweenHandleBase& other) {
    slot_ = other.slot_;
    uid_ = other.uid_;
  }

  std::uint32_t slot_ = 0;
  std::uint64_t uid_ = 0;
};

// Settings, callbacks, controls and queries of a tween or sequence. Settings return the handle
// for chaining; those that change its timing (delay, loops, speed, relative, from) only take
// effect before the tween has started and outside a sequence.
template <class Self>
class TweenHandle : public TweenHandleBase {
 public:
  // Ids: the library never kills a tween because another one takes its id. SetIdKillingOthers
  // does both: it kills (without completing) every other tween with the id, then sets it.
  Self& SetId(TweenId id);
  Self& SetIdKillingOthers(TweenId id);
  // Binds the tween to an object: once it is destroyed the tween dies silently. The target is
  // also what Tweens::Kill(target) looks for; a link is a second object that ends it too.
  Self& SetTarget(Object* target);
  Self& SetLink(Object* owner);

  Self& SetDelay(float seconds);
  // `loops` -1 loops forever (inside a sequence, once).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  Self& SetEase(Ease ease);
  Self& SetEase(Ease ease, float overshootOrAmplitude);
  Self& SetEase(Ease ease, float amplitude, float period);
  // A custom ease: progress 0..1 in, eased progress out.
  Self& SetEase(std::function<float(float)> ease);
  // A keyframe curve read from its first to its last key time.
  Self& SetEase(const AnimationCurve& curve);
  Self& SetAutoKill(bool autoKill = true);
  // The end value is added to the start value.
  Self& SetRelative(bool relative = true);
  // Turns the tween around: it goes from the given value (added to the current one when
  // `relative`) to the current value, and shows the given value at once.
  Self& From(bool relative = false);
  // The duration is read as units per second.
  Self& SetSpeedBased(bool speedBased = true);
  Self& SetSnapping(bool snapping = true);
  Self& SetUpdate(bool ignoreTimeScale);
  Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  Self& SetTimeScale(float scale);
  // Every setting of the record that is not at its default.
  Self& Apply(const TweenSettings& settings);

  Self& OnStart(std::function<void()> callback);
  Self& OnPlay(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);
  Self& OnRewind(std::function<void()> callback);
  // Called exactly once: true when the tween completes, false when it is killed first (its
  // target destroyed included). On a handle that reads empty it is called at once with false.
  Self& WhenDone(std::function<void(bool completed)> callback);

  void Play() const;
  void Pause() const;
  void Restart(bool includeDelay = true) const;
  void Rewind(bool includeDelay = true) const;
  void Complete() const;
  void Kill(bool complete = false) const;
  // Jumps to `seconds` past the delay (loops included) without callbacks; at or past the end
  // it completes the tween.
  void Goto(float seconds, bool andPlay = false) const;

  bool IsPlaying() const;
  bool IsComplete() const;
  float Elapsed(bool includeLoops = true) const;
  float Duration(bool includeLoops = true) const;
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  int Loops() const;
  float Delay() const;
  float timeScale() const;
  TweenId id() const;

 protected:
  using TweenHandleBase::TweenHandleBase;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
