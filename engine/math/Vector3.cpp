/*
 * Implements the longer Vector3 operations: angles, turning, projection and smoothed motion. Slerp
 * and RotateTowards treat direction and length apart, turning a unit vector with a Quaternion and
 * then scaling it to the new length. Both fall back to straight-line motion when a vector is too
 * short to have a direction. Angle works in degrees, and RotateTowards converts because its limit
 * is in radians.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace engine {

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

Vector3 Vector3::normalized() const {
  float mag = magnitude();
  return mag > kEpsilon ? *this / mag : zero();
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  float unsignedAngle = Angle(from, to);
  // Positive when the cross product points to the same side as axis; a zero dot product also
  // counts as positive.
  float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
  return unsignedAngle * sign;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float magA = a.magnitude();
  float magB = b.magnitude();
  if (magA < kEpsilon || magB < kEpsilon) return LerpUnclamped(a, b, t);
  float angle = Angle(a, b);
  // Length blends linearly beside the turn: (2, 0, 0) to (0, 4, 0) at t = 0.5 turns 45 degrees and
  // has length 3.
  float mag = Mathf::LerpUnclamped(magA, magB, t);
  if (angle < 1e-4f) return LerpUnclamped(a, b, t).normalized() * mag;
  Vector3 axis = Cross(a, b).normalized();
  // normalized() gives a length of about 1 or exactly 0, so 0.5 tells a usable axis from none.
  if (axis.sqrMagnitude() < 0.5f) {
    // Opposite vectors: any perpendicular axis will do.
    axis = Cross(a, Mathf::Abs(a.x) < 0.9f ? right() : up()).normalized();
  }
  return (Quaternion::AngleAxis(angle * t, axis) * (a / magA)) * mag;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float sq = d.sqrMagnitude();
  if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + d / Mathf::Sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  float magCurrent = current.magnitude();
  float magTarget = target.magnitude();
  float mag = Mathf::MoveTowards(magCurrent, magTarget, maxMagnitudeDelta);
  if (magCurrent < kEpsilon || magTarget < kEpsilon) return MoveTowards(current, target, maxMagnitudeDelta);
  float angle = Angle(current, target) * Mathf::Deg2Rad;
  // Capping at the remaining angle prevents turning past the target.
  float step = Mathf::Min(angle, maxRadiansDelta);
  if (angle < 1e-6f) return target.normalized() * mag;
  Vector3 axis = Cross(current, target).normalized();
  if (axis.sqrMagnitude() < 0.5f) axis = Cross(current, Mathf::Abs(current.x) < 0.9f ? right() : up()).normalized();
  return (Quaternion::AngleAxis(step * Mathf::Rad2Deg, axis) * (current / magCurrent)) * mag;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  float sq = v.sqrMagnitude();
  if (sq > maxLength * maxLength) return v / Mathf::Sqrt(sq) * maxLength;
  return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  // True only when the squared length is zero, since Epsilon is the smallest positive float. The
  // normal need not be a unit vector, because sq divides its length out.
  if (sq < Mathf::Epsilon) return zero();
  return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  float sq = Dot(planeNormal, planeNormal);
  // Without a plane there is nothing to remove, so v comes back whole.
  if (sq < Mathf::Epsilon) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sq);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // Per-axis damping with the speed limit on the whole vector.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  // Limiting the whole vector keeps its direction, which a separate limit on each axis could bend.
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  Vector3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * exp;
  Vector3 output = target + (change + temp) * exp;
  // Positive when the output lies beyond the target as seen from the start: going from 0 to 10 and
  // reaching 10.2 gives 10 * 0.2.
  if (Dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : zero();
  }
  return output;
}

}  // namespace engine
