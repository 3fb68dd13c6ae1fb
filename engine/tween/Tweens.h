#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// The tween library's entry points. Other modules add helpers for their own objects to this
// namespace (as TransformTweens.h does for transforms).
//
// Timing: a new tween first advances at the next tween update of the frame (after updates and
// task resumes, before late updates), by that frame's delta; OnStart runs at its first advance
// past the delay; a zero-length tween shows its end value and completes at its first update.
// The default ease is OutQuad, autoKill is on and the clock is scaled frame time.
namespace Tweens {

template <class T>
concept ValueType = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color>;

template <ValueType T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration);

template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// A tween of a float, int, Vector2, Vector3, Vector4 or Color read through `getter` and written
// through `setter`, to `endValue` over `duration` seconds. The getter's type is the tween's type.
template <class Getter, class Setter>
  requires ValueType<ValueOf<Getter>>
Tween To(Getter&& getter, Setter&& setter, std::type_identity_t<ValueOf<Getter>> endValue, float duration) {
  using T = ValueOf<Getter>;
  return MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                           std::function<void(T)>(std::forward<Setter>(setter)), endValue, duration);
}
// The same, bound to `target`: it dies silently when the target is destroyed.
template <class Getter, class Setter>
  requires ValueType<ValueOf<Getter>>
Tween To(Object* target, Getter&& getter, Setter&& setter, std::type_identity_t<ValueOf<Getter>> endValue,
         float duration) {
  if (!IsAlive(target)) return Tween();
  return To(std::forward<Getter>(getter), std::forward<Setter>(setter), endValue, duration).SetTarget(target);
}
// A rotation along the shorter arc to a quaternion.
Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion endValue,
         float duration);
// A rotation to Euler angles in degrees.
Tween ToRotation(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Vector3 endEuler,
                 float duration, RotateMode mode = RotateMode::Fast);
// Writes `endValue` in over the text that is there, character by character.
Tween Text(std::function<std::string()> getter, std::function<void(const std::string&)> setter, std::string endValue,
           float duration, bool richTextEnabled = true);
// Counts from one whole number to another, written as text ("1,234" with the separator).
Tween Counter(int fromValue, int endValue, float duration, std::function<void(const std::string&)> setter,
              bool thousandsSeparator = true);

// Punches a vector value towards `direction` and lets it swing back to where it was.
// `vibrato` is swings per second, `elasticity` (0..1) how far the backswings go.
Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 direction, float duration,
            int vibrato = 10, float elasticity = 1.0f);
// Shakes a vector value within `strength` on each axis and ends where it started. `randomness`
// (0..180 degrees) is how far each swing may turn away from straight back.
Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
// Moves a point to `endValue` in `jumps` hops rising `power` above the straight line. Linear by
// default, as a hop's shape is already its own ease.
Tween Jump(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float power,
           int jumps, float duration);
// Moves a point through `waypoints` at an even speed.
Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints,
           float duration, PathType type = PathType::Linear);

// A new empty sequence, playing once it has something to play.
::engine::Sequence Sequence();

namespace Virtual {
// A float from `from` to `to`, handed to `onUpdate` at each step; no target.
Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
}  // namespace Virtual

// Calls `callback` after `seconds`. Counts real time unless `ignoreTimeScale` is false, so it
// fires while the game is paused with a time scale of 0. Bind it to its owner with SetLink.
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

// Operations on tweens by id or target. They touch top-level tweens and sequences (a tween
// inside a sequence goes with its sequence) and return how many they touched.
int Kill(const TweenId& id, bool complete = false);
int KillTarget(const Object* target, bool complete = false);
template <class T>
  requires std::derived_from<T, Object>
int Kill(const T* target, bool complete = false) {
  return KillTarget(target, complete);
}
int KillAll(bool complete = false);
int Complete(const TweenId& id);
int Play(const TweenId& id);
int Pause(const TweenId& id);
bool IsTweening(const TweenId& id, bool alsoCheckIfPlaying = false);
bool IsTweeningTarget(const Object* target, bool alsoCheckIfPlaying = false);
template <class T>
  requires std::derived_from<T, Object>
bool IsTweening(const T* target, bool alsoCheckIfPlaying = false) {
  return IsTweeningTarget(target, alsoCheckIfPlaying);
}
std::vector<Tween> TweensById(const TweenId& id, bool playingOnly = false);

// Makes room for this many live tweens and sequences up front.
void SetTweensCapacity(int tweens, int sequences);
// Live top-level tweens and sequences.
int TotalActiveTweens();

}  // namespace Tweens
}  // namespace engine
