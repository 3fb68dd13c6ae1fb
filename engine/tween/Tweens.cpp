/*
 * Builds tweens of each kind and runs bulk operations on the live ones, keeping no state of its
 * own: cores belong to the TweenManager. A getter/setter factory rejects missing callbacks, takes
 * a core through Make, fills in the fields of its kind and returns a handle to it. Counter and the
 * virtual float reuse the value tween with a getter that returns a constant, and a delayed call is
 * a small sequence. The bulk operations pair a match test with an action and let ForEachRoot apply
 * them, so they share its view of root tweens and its count.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/JumpTweener.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/QuaternionTweener.h"
#include "engine/tween/RotationTweener.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TextTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenText.h"
#include "engine/tween/ValueTweener.h"
#include "engine/tween/VibrationTweener.h"

namespace engine::Tweens {

using detail::TweenCore;

namespace {
// Get makes the manager on first use, so even a query that comes through here can create it.
TweenManager& M() { return TweenManager::Get(); }

// Fills the parts every getter/setter tween shares.
template <class Core, class Getter, class Setter>
Core* Make(Getter getter, Setter setter, float duration) {
  Core* c = M().Create<Core>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  // Written as a "greater than" test so that a NaN duration becomes 0 along with the negative
  // ones.
  c->duration = duration > 0.0f ? duration : 0.0;
  return c;
}
}  // namespace

template <ValueType T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
  // Checked before Make, so a missing callback costs no core and the caller gets an empty handle
  // instead of a tween that would call an empty function.
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::ValueTweener<T>>(std::move(getter), std::move(setter), duration);
  c->endValue = endValue;
  return Tween(c);
}

// The template body is visible only in this file, so callers link against these instantiations. A
// type added to ValueType in the header needs a line here as well, or its use fails at link time.
template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween MakeValueTween<Vector4>(std::function<Vector4()>, std::function<void(Vector4)>, Vector4, float);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::QuaternionTweener>(std::move(getter), std::move(setter), duration);
  c->endValue = endValue;
  return Tween(c);
}

Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                 float duration, RotateMode mode) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::RotationTweener>(std::move(getter), std::move(setter), duration);
  c->endValue = endEuler;
  // Only the angles and the mode are stored here; how they combine with the start rotation is left
  // to the tweener.
  c->mode = mode;
  return Tween(c);
}

Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endValue,
           float duration, bool richTextEnabled) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::TextTweener>(std::move(getter), std::move(setter), duration);
  c->endValue = std::move(endValue);
  c->richText = richTextEnabled;
  return Tween(c);
}

Tween Counter(int fromValue, int endValue, float duration, std::function<void(const std::string&)> setter,
              bool thousandsSeparator) {
  if (!setter) return Tween();
  // The getter ignores whatever the display shows and returns fromValue, so the count starts
  // there. The tween itself runs on ints, and text is made only as each value is written.
  return MakeValueTween<int>(
      [fromValue] { return fromValue; },
      [write = std::move(setter), thousandsSeparator](int v) { write(TweenText::Counter(v, thousandsSeparator)); },
      endValue, duration);
}

Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 direction, float duration,
            int vibrato, float elasticity) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::VibrationTweener<Vector3>>(std::move(getter), std::move(setter), duration);
  // The swing keys are filled in at creation, from the direction and duration as passed, while the
  // value to swing around is read through the getter.
  Vibration::Punch(direction, duration, vibrato, elasticity, c->keys);
  return Tween(c);
}

Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::VibrationTweener<Vector3>>(std::move(getter), std::move(setter), duration);
  Vibration::Shake(duration, strength, vibrato, randomness, fadeOut, c->keys);
  return Tween(c);
}

Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float power,
           int jumps, float duration) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::JumpTweener>(std::move(getter), std::move(setter), duration);
  c->endValue = endValue;
  c->power = power;
  // Zero or negative counts become one hop, so the tweener can rely on at least one.
  c->jumps = jumps < 1 ? 1 : jumps;
  return Tween(c);
}

Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
           float duration, PathType type) {
  if (!getter || !setter) return Tween();
  auto* c = Make<detail::PathTweener>(std::move(getter), std::move(setter), duration);
  c->waypoints = std::move(waypoints);
  c->type = type;
  return Tween(c);
}

::engine::Sequence Sequence() { return ::engine::Sequence(M().Create<detail::SequenceCore>()); }

namespace Virtual {
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  if (!onUpdate) return Tween();
  // `from` is captured by value because the getter outlives this call.
  return MakeValueTween<float>([from] { return from; }, std::move(onUpdate), to, duration);
}
}  // namespace Virtual

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  ::engine::Sequence s = Sequence();
  // Order matters: the callback is appended after the interval, which places it at the end of the
  // wait. The bool picks the SetUpdate overload that sets the clock's scaling.
  s.AppendInterval(seconds).AppendCallback(std::move(callback)).SetUpdate(ignoreTimeScale);
  return s;
}

// ---------------------------------------------------------------- by id or target

namespace {
// Shared by the kill functions, which differ only in their match test. The tests may capture the
// caller's arguments by reference, as the walk is over once the count is returned.
int KillMatching(const std::function<bool(TweenCore*)>& match, bool complete) {
  TweenManager& m = M();
  return m.ForEachRoot(match, [&m, complete](TweenCore* t) { m.Kill(t, complete); });
}
}  // namespace

int Kill(const TweenId& id, bool complete) {
  // An empty id names no tween, so it returns before any matching is done.
  if (id.empty()) return 0;
  return KillMatching([&id](TweenCore* t) { return t->id.Matches(id); }, complete);
}

int KillTarget(const Object* target, bool complete) {
  // Without this check a null target would match every root tween that has no target set. The
  // pointer is only compared, never dereferenced.
  if (!target) return 0;
  return KillMatching([target](TweenCore* t) { return t->target == target; }, complete);
}

int KillAll(bool complete) {
  return KillMatching([](TweenCore*) { return true; }, complete);
}

int Complete(const TweenId& id) {
  TweenManager& m = M();
  return m.ForEachRoot([&id](TweenCore* t) { return t->id.Matches(id); }, [&m](TweenCore* t) { m.Complete(t); });
}

int Play(const TweenId& id) {
  TweenManager& m = M();
  return m.ForEachRoot([&id](TweenCore* t) { return t->id.Matches(id); }, [&m](TweenCore* t) { m.Play(t); });
}

int Pause(const TweenId& id) {
  TweenManager& m = M();
  return m.ForEachRoot([&id](TweenCore* t) { return t->id.Matches(id); }, [&m](TweenCore* t) { m.Pause(t); });
}

namespace {
// A tween that has reached its end does not count as playing, even if its playing flag is still
// set.
bool Playing(const TweenCore* t) { return t->playing && !t->complete; }
}  // namespace

// Counts matches with an action that does nothing. A tween whose bound object is gone may still be
// in the list, so it is left out here, just as Resolve refuses it to handles.
bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying) {
  if (id.empty()) return false;
  return M().ForEachRoot(
             [&](TweenCore* t) { return t->id.Matches(id) && (!alsoCheckIfPlaying || Playing(t)) && !t->OwnBindingDead(); },
             [](TweenCore*) {}) > 0;
}

// Applies the same rules as the id version, but compares the target by address.
bool IsTweeningTarget(const Object* target, bool alsoCheckIfPlaying) {
  if (!target) return false;
  return M().ForEachRoot(
             [&](TweenCore* t) { return t->target == target && (!alsoCheckIfPlaying || Playing(t)) && !t->OwnBindingDead(); },
             [](TweenCore*) {}) > 0;
}

// The handles are a snapshot. One whose tween is killed later no longer resolves, since the
// manager checks the uid and the killed flag, so keeping the list does not keep the tweens alive.
std::vector<Tween> TweensById(const TweenId& id, bool playingOnly) {
  std::vector<Tween> out;
  if (id.empty()) return out;
  M().ForEachRoot([&](TweenCore* t) { return t->id.Matches(id) && (!playingOnly || Playing(t)) && !t->OwnBindingDead(); },
                  [&out](TweenCore* t) { out.emplace_back(t); });
  return out;
}

void SetTweensCapacity(int tweens, int sequences) { M().Reserve(tweens, sequences); }

int TotalActiveTweens() { return M().ActiveCount(); }

}  // namespace engine::Tweens
