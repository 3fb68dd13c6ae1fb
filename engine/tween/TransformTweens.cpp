/*
 * Offers ready-made tweens for a transform's position, rotation and scale. Small accessor structs
 * name a property, and templates turn them into getter and setter lambdas for the general tween
 * builders. The public functions mostly just choose the property, axis and fixed arguments.
 * Rotation punches and shakes build their tweener directly, and LookAt adds an end value worked
 * out at startup. A transform that isn't alive yields an empty handle in every case.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/QuaternionTweener.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/VibrationTweener.h"

namespace engine::Tweens {

namespace {
// Getter and setter of one transform property.
struct Position {
  static Vector3 Get(Transform* t) { return t->position(); }
  static void Set(Transform* t, Vector3 v) { t->SetPosition(v); }
};
struct LocalPosition {
  static Vector3 Get(Transform* t) { return t->localPosition(); }
  static void Set(Transform* t, Vector3 v) { t->SetLocalPosition(v); }
};
struct LocalScale {
  static Vector3 Get(Transform* t) { return t->localScale(); }
  static void Set(Transform* t, Vector3 v) { t->SetLocalScale(v); }
};
// The quaternion accessors use the same Get and Set names as the vector ones, so Getter and Setter
// work with either kind.
struct Rotation {
  static Quaternion Get(Transform* t) { return t->rotation(); }
  static void Set(Transform* t, Quaternion q) { t->SetRotation(q); }
};
struct LocalRotation {
  static Quaternion Get(Transform* t) { return t->localRotation(); }
  static void Set(Transform* t, Quaternion q) { t->SetLocalRotation(q); }
};

template <class P>
auto Getter(Transform* t) {
  // The lambda holds a bare pointer and makes no alive check of its own, so each builder also ties
  // the tween to t, through To's first argument or SetTarget.
  return [t] { return P::Get(t); };
}
template <class P>
auto Setter(Transform* t) {
  // The auto parameter lets one template serve both vector and quaternion properties.
  return [t](auto v) { P::Set(t, v); };
}

template <class P>
Tween Vector(Transform* t, Vector3 endValue, float duration, bool snapping) {
  // Checked before any tween is created, so a dead transform leaves nothing behind in the manager.
  if (!IsAlive(t)) return Tween();
  return To(t, Getter<P>(t), Setter<P>(t), endValue, duration).SetSnapping(snapping);
}

// One axis of a vector property.
template <class P>
Tween Axis(Transform* t, int axis, float endValue, float duration, bool snapping) {
  if (!IsAlive(t)) return Tween();
  return To(
             t, [t, axis] { return P::Get(t)[axis]; },
             [t, axis](float v) {
               // Reads the whole vector again on each write and replaces one component. MoveX and
               // MoveY can thus run together on one transform without undoing each other.
               Vector3 p = P::Get(t);
               p[axis] = v;
               P::Set(t, p);
             },
             endValue, duration)
      .SetSnapping(snapping);
}

template <class P>
Tween Euler(Transform* t, Vector3 endValue, float duration, RotateMode mode) {
  if (!IsAlive(t)) return Tween();
  // The mode goes along with the angles, since the same end angles can mean a short turn, a long
  // one or an added one.
  return ToRotation(Getter<P>(t), Setter<P>(t), endValue, duration, mode).SetTarget(t);
}

template <class P>
Tween ToQuaternion(Transform* t, Quaternion endValue, float duration) {
  if (!IsAlive(t)) return Tween();
  // The setter lambda accepts any argument type, so the explicit std::function types settle that
  // this is the quaternion form of To.
  return To(std::function<Quaternion()>(Getter<P>(t)), std::function<void(Quaternion)>(Setter<P>(t)), endValue,
            duration)
      .SetTarget(t);
}

template <class P>
Tween PunchOf(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity, bool snapping) {
  if (!IsAlive(t)) return Tween();
  // A punch takes an offset rather than an end value, and snapping is applied to the finished
  // tween.
  return Punch(Getter<P>(t), Setter<P>(t), punch, duration, vibrato, elasticity).SetTarget(t).SetSnapping(snapping);
}

template <class P>
Tween ShakeOf(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool snapping,
              bool fadeOut) {
  if (!IsAlive(t)) return Tween();
  // Takes strength per axis; the overloads with a single number spread it over all three before
  // calling this.
  return Shake(Getter<P>(t), Setter<P>(t), duration, strength, vibrato, randomness, fadeOut)
      .SetTarget(t)
      .SetSnapping(snapping);
}

// Rotation punches and shakes turn about the local axes by Euler offsets.
Tween RotationVibration(Transform* t, float duration, bool punch, Vector3 amount, int vibrato, float elasticity,
                        float randomness, bool fadeOut) {
  if (!IsAlive(t)) return Tween();
  // Creates the quaternion tweener itself and fills its fields, as the keys here are Euler offsets
  // while the value being driven is a rotation.
  auto* c = TweenManager::Get().Create<detail::VibrationTweener<Quaternion>>();
  c->getter = Getter<LocalRotation>(t);
  c->setter = Setter<LocalRotation>(t);
  // A negative duration becomes 0, which makes the tween instant.
  c->duration = duration > 0.0f ? duration : 0.0;
  // Both branches fill the same key list. Elasticity matters only to a punch, randomness and
  // fadeOut only to a shake.
  if (punch) {
    Vibration::Punch(amount, duration, vibrato, elasticity, c->keys);
  } else {
    Vibration::Shake(duration, amount, vibrato, randomness, fadeOut, c->keys);
  }
  return Tween(c).SetTarget(t);
}

template <class P>
Tween JumpOf(Transform* t, Vector3 endValue, float jumpPower, int numJumps, float duration, bool snapping) {
  if (!IsAlive(t)) return Tween();
  // Binding and snapping are added here, as Jump gets only the accessors and knows nothing of the
  // transform.
  return Jump(Getter<P>(t), Setter<P>(t), endValue, jumpPower, numJumps, duration).SetTarget(t).SetSnapping(snapping);
}

template <class P>
Tween PathOf(Transform* t, std::vector<Vector3> waypoints, float duration, PathType type) {
  if (!IsAlive(t)) return Tween();
  // The waypoints are passed on by move, so the list isn't copied again on its way to the tween.
  return Path(Getter<P>(t), Setter<P>(t), std::move(waypoints), duration, type).SetTarget(t);
}
}  // namespace

Tween Move(Transform* t, Vector3 v, float d, bool snap) { return Vector<Position>(t, v, d, snap); }
// Axis numbers index the vector: 0 is x, 1 is y and 2 is z.
Tween MoveX(Transform* t, float v, float d, bool snap) { return Axis<Position>(t, 0, v, d, snap); }
Tween MoveY(Transform* t, float v, float d, bool snap) { return Axis<Position>(t, 1, v, d, snap); }
Tween MoveZ(Transform* t, float v, float d, bool snap) { return Axis<Position>(t, 2, v, d, snap); }
Tween LocalMove(Transform* t, Vector3 v, float d, bool snap) { return Vector<LocalPosition>(t, v, d, snap); }
Tween LocalMoveX(Transform* t, float v, float d, bool snap) { return Axis<LocalPosition>(t, 0, v, d, snap); }
Tween LocalMoveY(Transform* t, float v, float d, bool snap) { return Axis<LocalPosition>(t, 1, v, d, snap); }
Tween LocalMoveZ(Transform* t, float v, float d, bool snap) { return Axis<LocalPosition>(t, 2, v, d, snap); }

// The Euler forms follow the angles as the mode says, while the quaternion forms below go straight
// from one orientation to the other.
Tween Rotate(Transform* t, Vector3 v, float d, RotateMode mode) { return Euler<Rotation>(t, v, d, mode); }
Tween LocalRotate(Transform* t, Vector3 v, float d, RotateMode mode) { return Euler<LocalRotation>(t, v, d, mode); }
Tween RotateQuaternion(Transform* t, Quaternion q, float d) { return ToQuaternion<Rotation>(t, q, d); }
Tween LocalRotateQuaternion(Transform* t, Quaternion q, float d) { return ToQuaternion<LocalRotation>(t, q, d); }

Tween LookAt(Transform* t, Vector3 towards, float duration, Vector3 up) {
  // Identity is only a placeholder; endAtStart replaces it when the tween starts.
  Tween tween = ToQuaternion<Rotation>(t, Quaternion::identity(), duration);
  // The core is null when the transform wasn't alive, and the cast keeps it null. The cast itself
  // relies on ToQuaternion making a QuaternionTweener.
  if (auto* c = static_cast<detail::QuaternionTweener*>(tween.core())) {
    // Runs at startup, not now, so a transform moved by earlier steps of a sequence looks from
    // where it is by then. The target point and up vector are copied in.
    c->endAtStart = [t, towards, up] {
      Vector3 dir = towards - t->position();
      // Closer than about a millionth of a unit there is no usable direction, so the current
      // rotation is kept as the end.
      return dir.sqrMagnitude() < 1e-12f ? t->rotation() : Quaternion::LookRotation(dir, up);
    };
  }
  return tween;
}

Tween Scale(Transform* t, Vector3 v, float d) { return Vector<LocalScale>(t, v, d, false); }
// One number scales all axes alike: 2 becomes the end value (2, 2, 2), whatever the proportions
// were before.
Tween Scale(Transform* t, float v, float d) { return Vector<LocalScale>(t, Vector3(v, v, v), d, false); }
Tween ScaleX(Transform* t, float v, float d) { return Axis<LocalScale>(t, 0, v, d, false); }
Tween ScaleY(Transform* t, float v, float d) { return Axis<LocalScale>(t, 1, v, d, false); }
Tween ScaleZ(Transform* t, float v, float d) { return Axis<LocalScale>(t, 2, v, d, false); }

Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snap) {
  return PunchOf<LocalPosition>(t, punch, d, vibrato, elasticity, snap);
}
Tween PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  // The last two arguments belong to shakes and have no effect on a punch.
  return RotationVibration(t, d, true, punch, vibrato, elasticity, 0.0f, true);
}
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
  return PunchOf<LocalScale>(t, punch, d, vibrato, elasticity, false);
}

Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snap, bool fadeOut) {
  // The same strength goes to each axis; use the vector overload to hold one still, as with (1, 0,
  // 1).
  return ShakeOf<LocalPosition>(t, d, Vector3(strength, strength, strength), vibrato, randomness, snap, fadeOut);
}
Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snap, bool fadeOut) {
  return ShakeOf<LocalPosition>(t, d, strength, vibrato, randomness, snap, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  // The 0 stands in the elasticity slot, which a shake doesn't read.
  return RotationVibration(t, d, false, Vector3(strength, strength, strength), vibrato, 0.0f, randomness, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return RotationVibration(t, d, false, strength, vibrato, 0.0f, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  // Scale has no snapping option here, so it is fixed to false.
  return ShakeOf<LocalScale>(t, d, Vector3(strength, strength, strength), vibrato, randomness, false, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return ShakeOf<LocalScale>(t, d, strength, vibrato, randomness, false, fadeOut);
}

Tween Jump(Transform* t, Vector3 v, float power, int jumps, float d, bool snap) {
  // World and local jumps differ only in the property they drive, so the end point must be given
  // in the matching space.
  return JumpOf<Position>(t, v, power, jumps, d, snap);
}
Tween LocalJump(Transform* t, Vector3 v, float power, int jumps, float d, bool snap) {
  return JumpOf<LocalPosition>(t, v, power, jumps, d, snap);
}

Tween Path(Transform* t, std::vector<Vector3> points, float d, PathType type) {
  // The waypoints are read as world points here and as points in the parent's space in LocalPath.
  return PathOf<Position>(t, std::move(points), d, type);
}
Tween LocalPath(Transform* t, std::vector<Vector3> points, float d, PathType type) {
  return PathOf<LocalPosition>(t, std::move(points), d, type);
}

}  // namespace engine::Tweens
