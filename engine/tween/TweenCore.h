#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenManager;

namespace detail {

// Why a tween is being moved: a frame's advance and Complete run every callback on the way;
// a jump (Rewind, Goto, a Restart loop going back to its start) runs none.
enum class GotoMode { Update, Complete, Jump };

// Tolerance of time comparisons, so that frames of float seconds land on step boundaries.
inline constexpr double kTimeEpsilon = 1e-6;

// The state and timing of one tween or sequence. The manager owns every core and reuses it
// once it is killed; game code holds handles, never cores.
class TweenCore {
 public:
  explicit TweenCore(bool sequence) : isSequence(sequence) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Identity, set by the manager.
  TweenManager* manager = nullptr;
  std::uint32_t slot = 0;
  std::uint64_t uid = 0;  // 0 while the core waits for reuse
  std::size_t kind = 0;
  const bool isSequence;
  TweenCore* parent = nullptr;  // the sequence it sits in

  // Binding: a tween dies silently once its target or link is destroyed.
  TweenId id;
  Object* target = nullptr;
  std::shared_ptr<LifeToken> targetLife;
  std::shared_ptr<LifeToken> linkLife;

  // Settings.
  double duration = 0.0;  // one loop; units per second while a speed-based tween has not started
  double delay = 0.0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = 1.70158f;
  float period = 0.0f;
  std::function<float(float)> easeFunction;
  AnimationCurve easeCurve;
  bool useEaseCurve = false;
  bool autoKill = true;
  bool relative = false;
  bool speedBased = false;
  bool snapping = false;
  bool fromApplied = false;
  float timeScale = 1.0f;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;

  // Playback state.
  double elapsedDelay = 0.0;
  bool delayComplete = true;
  int cycle = 0;          // loop the position belongs to
  double position = 0.0;  // within that loop, 0..duration
  bool complete = false;
  bool playing = true;
  bool startupDone = false;
  bool playedOnce = false;
  bool applied = false;
  bool killed = false;
  bool doneFired = false;
  std::uint32_t version = 0;  // bumped by every control call, so an interrupted advance stops

  std::function<void()> onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onRewind;
  std::vector<std::function<void(bool)>> whenDone;

  // Reads start values when the tween first starts; false when it cannot run.
  virtual bool Startup() { return true; }
  // Shows the tween at `displayed` (0..duration) of loop `loopIndex`; false when interrupted.
  virtual bool Show(double displayed, int loopIndex, GotoMode mode) = 0;
  // Jumps back to the start of a loop, for loops that restart.
  virtual void RestartLoop() {}
  // Turns the tween into a from-tween (value kinds only).
  virtual void SetFrom(bool fromRelative) { (void)fromRelative; }
  // Distance covered, for speed-based durations.
  virtual double Distance() const { return 0.0; }
  // Its own target or link, or (for a sequence) any inside it, is gone.
  virtual bool BindingsDead() const { return OwnBindingDead(); }
  // Back to a fresh core (containers keep their capacity).
  virtual void Reset();

  bool OwnBindingDead() const {
    return (targetLife && !targetLife->target) || (linkLife && !linkLife->target);
  }
  TweenCore* Root() {
    TweenCore* r = this;
    while (r->parent) r = r->parent;
    return r;
  }
  int EffectiveLoops() const { return loops < 0 && duration <= 0.0 ? 1 : loops; }
  double FullDuration() const;
  double Elapsed() const { return cycle * duration + position; }
  double EaseAt(double t) const {
    if (easeFunction || useEaseCurve) return CustomEaseAt(t);
    if (ease == Ease::Linear) return t;
    return Easing::Evaluate(ease, static_cast<float>(t), overshoot, period);
  }
  // The eased progress at `displayed`; a zero-length tween is at its end.
  double EasedAt(double displayed) const { return duration > 0.0 ? EaseAt(displayed / duration) : 1.0; }
  // Show, unless the tween's target or link is gone: then the whole tween dies silently.
  bool ApplyAt(double displayed, int loopIndex, GotoMode mode);
  // The position shown at `pos` of loop `loopIndex` (yoyo loops run backwards every other time).
  double Displayed(int loopIndex, double pos) const {
    return loopType == LoopType::Yoyo && (loopIndex % 2) != 0 ? duration - pos : pos;
  }

  // Moves to `to` seconds past the delay (loops included), applying values and, unless the
  // mode is a jump, running callbacks. False when the tween was killed or taken over meanwhile.
  bool GotoElapsed(double to, GotoMode mode);

  // Runs a callback guarded; false when the tween was killed or taken over while it ran.
  bool Fire(std::function<void()>& fn, TweenCore* root, std::uint32_t ver) {
    if (fn) Call(fn);
    return !root->killed && root->version == ver;
  }
  void FireDone(bool completed);

 private:
  double CustomEaseAt(double t) const;
  static void Call(std::function<void()>& fn);
};

// A small number per core type, for the manager's reuse lists.
std::size_t NextTweenKind();
template <class Core>
std::size_t TweenKindOf() {
  static const std::size_t kind = NextTweenKind();
  return kind;
}

}  // namespace detail
}  // namespace engine
