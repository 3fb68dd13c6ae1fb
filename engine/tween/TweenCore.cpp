/*
 * Moves a tween through time and runs its callbacks. GotoElapsed does the work: it turns seconds
 * past the delay into a loop number and a position, stores them, shows the result through ApplyAt
 * and then fires callbacks, leaving the follow-up of a completion to the manager. A callback may
 * kill or control the tween, so the root's version is noted on entry and compared after each one;
 * a difference ends the move with false.
 */
#include "engine/tween/TweenCore.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {

std::size_t NextTweenKind() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Leaves manager, slot, kind, uid and version as they are. The kept version still differs from a
// number noted before the kill, so an interrupted move cannot mistake the reused core for its own.
void TweenCore::Reset() {
  parent = nullptr;
  id = TweenId();
  target = nullptr;
  targetLife.reset();
  linkLife.reset();
  duration = 0.0;
  delay = 0.0;
  loops = 1;
  loopType = LoopType::Restart;
  ease = isSequence ? Ease::Linear : Ease::OutQuad;
  overshoot = 1.70158f;
  period = 0.0f;
  easeFunction = nullptr;
  easeCurve.ClearKeys();
  useEaseCurve = false;
  autoKill = true;
  relative = false;
  speedBased = false;
  snapping = false;
  fromApplied = false;
  timeScale = 1.0f;
  updateType = UpdateType::Normal;
  ignoreTimeScale = false;
  elapsedDelay = 0.0;
  delayComplete = true;
  cycle = 0;
  position = 0.0;
  complete = false;
  playing = true;
  startupDone = false;
  playedOnce = false;
  applied = false;
  killed = false;
  doneFired = false;
  onStart = onPlay = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr;
  whenDone.clear();
}

// Endless loops of zero length count as one loop, so the result is 0 and not infinity.
double TweenCore::FullDuration() const {
  if (loops < 0 && duration > 0.0) return std::numeric_limits<double>::infinity();
  return duration * EffectiveLoops();
}

double TweenCore::CustomEaseAt(double t) const {
  if (easeFunction) return easeFunction(static_cast<float>(t));
  // Keys running from 0.5 to 2.5 s are read at 1.0 for t = 0.25; a curve without keys falls
  // through to the plain ease.
  if (useEaseCurve && easeCurve.length() > 0) {
    float first = easeCurve[0].time;
    float last = easeCurve[easeCurve.length() - 1].time;
    return easeCurve.Evaluate(first + static_cast<float>(t) * (last - first));
  }
  if (ease == Ease::Linear) return t;
  return Easing::Evaluate(ease, static_cast<float>(t), overshoot, period);
}

bool TweenCore::ApplyAt(double displayed, int loopIndex, GotoMode mode) {
  if (OwnBindingDead()) {
    manager->KillSilently(this);
    return false;
  }
  return Show(displayed, loopIndex, mode);
}

void TweenCore::Call(std::function<void()>& fn) {
  // Moved out for the call, so a callback that replaces itself does not destroy the running one.
  std::function<void()> running = std::move(fn);
  try {
    running();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in tween callback: ") + e.what());
  } catch (...) {
    Log::Error("Exception in tween callback");
  }
  // A replacement set during the call wins over the one that just ran.
  if (!fn) fn = std::move(running);
}

void TweenCore::FireDone(bool completed) {
  if (doneFired) return;
  // Set before the calls, so a nested FireDone returns at once.
  doneFired = true;
  if (whenDone.empty()) return;
  std::vector<std::function<void(bool)>> calls;
  calls.swap(whenDone);
  for (auto& call : calls) {
    try {
      call(completed);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in tween callback: ") + e.what());
    } catch (...) {
      Log::Error("Exception in tween callback");
    }
  }
}

bool TweenCore::GotoElapsed(double to, GotoMode mode) {
  TweenCore* root = Root();
  const std::uint32_t ver = root->version;
  if (!startupDone) {
    startupDone = true;
    if (!Startup()) return false;
    // Must precede the loop arithmetic below, which uses duration: 10 units at speed 5 become 2 s.
    if (speedBased && parent == nullptr) {
      double speed = duration;
      duration = speed > 0.0 ? Distance() / speed : 0.0;
    }
  }
  const int loopCount = EffectiveLoops();
  const double full = FullDuration();
  if (to < 0.0) to = 0.0;
  if (to >= full - kTimeEpsilon) to = full;

  int newCycle = 0;
  double newPos = 0.0;
  bool nowComplete = false;
  if (duration <= 0.0) {
    newCycle = loopCount - 1;
    nowComplete = true;
  } else if (to >= full) {
    newCycle = loopCount - 1;
    newPos = duration;
    nowComplete = true;
  } else {
    // With a duration of 0.5, to = 1.2 gives loop 2 at 0.2; to = 0.9999995 also counts as loop 2,
    // and its slightly negative position becomes 0.
    double c = std::floor((to + kTimeEpsilon) / duration);
    if (c > static_cast<double>(std::numeric_limits<int>::max() - 1)) c = std::numeric_limits<int>::max() - 1;
    newCycle = static_cast<int>(c);
    newPos = to - c * duration;
    if (newPos < 0.0) newPos = 0.0;
  }

  const bool wasComplete = complete;
  const int prevCycle = cycle;
  // applied is false before the first show, so a move to 0 still shows the start.
  if (applied && newCycle == prevCycle && newPos == position && nowComplete == wasComplete) return true;

  if (mode != GotoMode::Jump && !playedOnce) {
    playedOnce = true;
    if (!Fire(onStart, root, ver) || !Fire(onPlay, root, ver)) return false;
  }

  cycle = newCycle;
  position = newPos;
  complete = nowComplete;
  applied = true;

  // A sequence plays every loop it passes through, so that what is inside runs in order.
  if (isSequence && newCycle > prevCycle && mode != GotoMode::Jump) {
    if (!ApplyAt(Displayed(prevCycle, duration), prevCycle, mode)) return false;
    constexpr int kMaxLoopsPerStep = 1000;
    int from = prevCycle + 1;
    // Going from loop 0 to 5000 skips ahead to loop 4000, while onStepComplete below still fires
    // for each loop passed.
    if (newCycle - from > kMaxLoopsPerStep) from = newCycle - kMaxLoopsPerStep;
    for (int c = from; c <= newCycle; ++c) {
      if (loopType != LoopType::Yoyo) RestartLoop();
      if (c < newCycle && !ApplyAt(Displayed(c, duration), c, mode)) return false;
    }
  }
  if (!ApplyAt(Displayed(newCycle, newPos), newCycle, mode)) return false;

  if (mode == GotoMode::Jump) return !root->killed && root->version == ver;

  if (!Fire(onUpdate, root, ver)) return false;
  // Going from loop 1 to loop 3 fires twice; completing three loops from loop 2 fires once, as
  // doneNow is then 3.
  const int doneBefore = wasComplete ? loopCount : prevCycle;
  const int doneNow = nowComplete ? loopCount : newCycle;
  for (int k = doneBefore; k < doneNow && onStepComplete; ++k) {
    if (!Fire(onStepComplete, root, ver)) return false;
  }
  if (nowComplete && !wasComplete) {
    if (parent == nullptr) playing = false;
    if (!Fire(onComplete, root, ver)) return false;
    manager->OnCompleted(this);
  }
  return !root->killed && root->version == ver;
}

}  // namespace engine::detail
