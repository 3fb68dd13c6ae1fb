/*
 * Turns calls on a tween or sequence handle into work on the core behind it. Methods look the core
 * up by slot and uid through the current manager; if that fails, settings do nothing, queries
 * return zero values and WhenDone reports false. Settings write the core's fields directly, while
 * controls go through the manager, which deals with nesting, dead bindings and callbacks. Delay,
 * loops and speed pass through Unlocked first.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::TweenCore;

TweenHandleBase::TweenHandleBase(const TweenCore* core) {
  if (core) {
    slot_ = core->slot;
    uid_ = core->uid;
  }
}

// Looked up on each call because cores are reused: a new tween in the same slot has another uid,
// so an old handle stops matching.
TweenCore* TweenHandleBase::core() const {
  TweenManager* m = TweenManager::Current();
  return m ? m->Resolve(slot_, uid_) : nullptr;
}

namespace {
// Timing settings only make sense before a tween starts and outside a sequence.
bool Unlocked(TweenCore* c, const char* what) {
  if (!c) return false;
  // Nesting has already folded the delay into the start time, and a started tween has used its
  // timing, so a late change would not fit what was computed.
  if (c->parent || c->startupDone || c->playedOnce) {
    Log::Warning(std::string("Tween setting ignored once the tween has started or sits in a sequence: ") + what);
    return false;
  }
  return true;
}
}  // namespace

template <class Self>
Self& TweenHandle<Self>::SetId(TweenId id) {
  if (TweenCore* c = core()) c->id = std::move(id);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetIdKillingOthers(TweenId id) {
  TweenCore* c = core();
  if (!c) return self();
  TweenManager* m = c->manager;
  // The search covers the manager's active list, which holds roots; tweens inside a sequence are
  // not matched by their own id.
  m->ForEachRoot([&](TweenCore* t) { return t != c && t->id.Matches(id); }, [m](TweenCore* t) { m->Kill(t, false); });
  // Looked up again, since an onKill callback may have ended this tween too.
  if ((c = core())) c->id = std::move(id);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(Object* target) {
  if (TweenCore* c = core()) {
    c->target = target;
    // The life token, not the raw pointer, tells whether the object still exists; null removes the
    // binding.
    c->targetLife = target ? target->lifeToken() : nullptr;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLink(Object* owner) {
  if (TweenCore* c = core()) c->linkLife = owner ? owner->lifeToken() : nullptr;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
  TweenCore* c = core();
  if (Unlocked(c, "delay")) {
    // Negative and NaN delays become 0, which marks the delay as already over.
    c->delay = seconds > 0.0f ? seconds : 0.0;
    c->elapsedDelay = 0.0;
    c->delayComplete = c->delay <= 0.0;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
  TweenCore* c = core();
  if (Unlocked(c, "loops")) {
    c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
  // Passes the default overshoot, so a value from an earlier SetEase does not linger.
  return SetEase(ease, 1.70158f, 0.0f);
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude) {
  return SetEase(ease, overshootOrAmplitude, 0.0f);
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float amplitude, float period) {
  if (TweenCore* c = core()) {
    c->ease = ease == Ease::Unset ? (c->isSequence ? Ease::Linear : Ease::OutQuad) : ease;
    c->overshoot = amplitude;
    c->period = period;
    // EaseAt prefers a function or curve over the enum, so both must be switched off here.
    c->easeFunction = nullptr;
    c->useEaseCurve = false;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(std::function<float(float)> ease) {
  if (TweenCore* c = core()) {
    c->easeFunction = std::move(ease);
    c->useEaseCurve = false;
    if (!c->easeFunction) c->ease = c->isSequence ? Ease::Linear : Ease::OutQuad;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(const AnimationCurve& curve) {
  if (TweenCore* c = core()) {
    c->easeFunction = nullptr;
    c->easeCurve = curve;
    c->useEaseCurve = true;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
  TweenCore* c = core();
  // Nest turns autoKill off for a nested tween, whose core must last as long as its sequence.
  if (c && !c->parent) c->autoKill = autoKill;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
  TweenCore* c = core();
  // Unlike the timing settings, this also works on a nested tween, until Startup has run.
  if (c && !c->startupDone) c->relative = relative;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::From(bool relative) {
  TweenCore* c = core();
  if (c && !c->startupDone && !c->fromApplied && !c->isSequence) c->SetFrom(relative);
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetSpeedBased(bool speedBased) {
  TweenCore* c = core();
  if (Unlocked(c, "speed-based")) c->speedBased = speedBased && !c->isSequence;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetSnapping(bool snapping) {
  if (TweenCore* c = core()) c->snapping = snapping;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool ignoreTimeScale) {
  if (TweenCore* c = core()) c->ignoreTimeScale = ignoreTimeScale;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (TweenCore* c = core()) {
    c->updateType = type;
    c->ignoreTimeScale = ignoreTimeScale;
  }
  return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTimeScale(float scale) {
  // Negative and NaN scales become 0: the tween stands still rather than running backwards.
  if (TweenCore* c = core()) c->timeScale = scale > 0.0f ? scale : 0.0f;
  return self();
}

template <class Self>
Self& TweenHandle<Self>::Apply(const TweenSettings& settings) {
  // Fields at their default are skipped, so a record cannot undo an earlier setting: with delay 2
  // already set, a record with the default delay leaves 2.
  const TweenSettings defaults;
  if (settings.ease != Ease::Unset) SetEase(settings.ease, settings.overshootOrAmplitude, settings.period);
  if (settings.delay != defaults.delay) SetDelay(settings.delay);
  if (settings.loops != defaults.loops || settings.loopType != defaults.loopType) {
    SetLoops(settings.loops, settings.loopType);
  }
  if (settings.relative) SetRelative(true);
  if (settings.updateType != defaults.updateType || settings.ignoreTimeScale) {
    SetUpdate(settings.updateType, settings.ignoreTimeScale);
  }
  return self();
}

// Each event holds one callback: setting it again replaces the former, whereas WhenDone collects a
// list.
#define DUZ_TWEEN_CALLBACK(Name, field)                                  \
  template <class Self>                                                  \
  Self& TweenHandle<Self>::Name(std::function<void()> callback) {        \
    if (TweenCore* c = core()) c->field = std::move(callback);           \
    return self();                                                       \
  }
DUZ_TWEEN_CALLBACK(OnStart, onStart)
DUZ_TWEEN_CALLBACK(OnPlay, onPlay)
DUZ_TWEEN_CALLBACK(OnUpdate, onUpdate)
DUZ_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
DUZ_TWEEN_CALLBACK(OnComplete, onComplete)
DUZ_TWEEN_CALLBACK(OnKill, onKill)
DUZ_TWEEN_CALLBACK(OnRewind, onRewind)
#undef DUZ_TWEEN_CALLBACK

template <class Self>
Self& TweenHandle<Self>::WhenDone(std::function<void(bool completed)> callback) {
  // Calling an empty std::function would throw.
  if (!callback) return self();
  TweenCore* c = core();
  if (c && !c->doneFired) {
    c->whenDone.push_back(std::move(callback));
  } else {
    // Reached with a live core when completion was already reported, which gives true; a missing
    // core gives false. Rewind leaves doneFired set, so this also holds after a restart.
    callback(c != nullptr);
  }
  return self();
}

template <class Self>
void TweenHandle<Self>::Play() const {
  if (TweenCore* c = core()) c->manager->Play(c);
}

template <class Self>
void TweenHandle<Self>::Pause() const {
  if (TweenCore* c = core()) c->manager->Pause(c);
}

template <class Self>
void TweenHandle<Self>::Restart(bool includeDelay) const {
  if (TweenCore* c = core()) c->manager->Restart(c, includeDelay);
}

template <class Self>
void TweenHandle<Self>::Rewind(bool includeDelay) const {
  if (TweenCore* c = core()) c->manager->Rewind(c, includeDelay);
}

template <class Self>
void TweenHandle<Self>::Complete() const {
  if (TweenCore* c = core()) c->manager->Complete(c);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) const {
  if (TweenCore* c = core()) c->manager->Kill(c, complete);
}

template <class Self>
void TweenHandle<Self>::Goto(float seconds, bool andPlay) const {
  if (TweenCore* c = core()) c->manager->Goto(c, seconds, andPlay);
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
  TweenCore* c = core();
  if (!c) return false;
  // A nested tween has playing set from the start, so the root's state decides. A tween waiting
  // out its delay counts as playing.
  TweenCore* root = c->Root();
  return root->playing && !root->complete;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
  TweenCore* c = core();
  return c && c->complete;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
  TweenCore* c = core();
  if (!c) return 0.0f;
  // In loop 1 at 0.5 s of a 2 s tween this gives 2.5 with loops and 0.5 without. Yoyo does not
  // mirror the position.
  return static_cast<float>(includeLoops ? c->Elapsed() : c->position);
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
  TweenCore* c = core();
  if (!c) return 0.0f;
  return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

template <class Self>
float TweenHandle<Self>::ElapsedPercentage(bool includeLoops) const {
  TweenCore* c = core();
  if (!c) return 0.0f;
  double full = c->FullDuration();
  // A fraction from 0 to 1: three 2 s loops at loop 1, 0.5 s give 2.5 / 6, about 0.42, or 0.25
  // within the loop. Endless loops have no whole to divide by, so they report the current loop.
  if (includeLoops && std::isfinite(full)) return full > 0.0 ? static_cast<float>(c->Elapsed() / full) : (c->complete ? 1.0f : 0.0f);
  return c->duration > 0.0 ? static_cast<float>(c->position / c->duration) : (c->complete ? 1.0f : 0.0f);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
  TweenCore* c = core();
  if (!c) return 0;
  // After completion cycle stays on the last index (2 for three loops), so the count comes from
  // EffectiveLoops, here 3.
  return c->complete ? c->EffectiveLoops() : c->cycle;
}

template <class Self>
int TweenHandle<Self>::Loops() const {
  TweenCore* c = core();
  return c ? c->loops : 0;
}

template <class Self>
float TweenHandle<Self>::Delay() const {
  TweenCore* c = core();
  return c ? static_cast<float>(c->delay) : 0.0f;
}

template <class Self>
float TweenHandle<Self>::timeScale() const {
  TweenCore* c = core();
  return c ? c->timeScale : 0.0f;
}

template <class Self>
TweenId TweenHandle<Self>::id() const {
  TweenCore* c = core();
  return c ? c->id : TweenId();
}

// The method bodies exist only in this source, so these instantiations are what other sources link
// to; a further handle type needs its own line.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace engine
