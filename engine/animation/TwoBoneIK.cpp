/*
 * Poses a two-bone limb with the law of cosines, and turns single bones towards a point. Solve
 * measures the present angles at the upper and middle joints, works out those that put the end at
 * the goal's distance, and applies the differences as world rotations. Aim works alone on one
 * bone.
 */
#include "engine/animation/TwoBoneIK.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

float AngleBetween(Vector3 u, Vector3 v) {
  return std::acos(Mathf::Clamp(Vector3::Dot(u.normalized(), v.normalized()), -1.0f, 1.0f));
}

// A unit vector at right angles to `v`.
Vector3 AnyNormal(Vector3 v) {
  Vector3 n = Vector3::Cross(v, Vector3::up());
  if (n.sqrMagnitude() < kEpsilon) n = Vector3::Cross(v, Vector3::right());
  return n.normalized();
}

}  // namespace

void TwoBoneIK::Solve(Transform* upper, Transform* middle, Transform* end, Vector3 goal, Vector3 bendNormal) {
  Vector3 a = upper->position();
  Vector3 b = middle->position();
  Vector3 c = end->position();
  float lab = (b - a).magnitude();
  float lcb = (c - b).magnitude();
  if (lab < kEpsilon || lcb < kEpsilon) return;
  // Kept above zero because it is a divisor below, and just under full reach: bones of 1 and 1
  // with a goal 5 away use 1.99998.
  float lat = Mathf::Clamp((goal - a).magnitude(), kEpsilon, (lab + lcb) * (1.0f - kEpsilon));

  float acAb0 = AngleBetween(c - a, b - a);
  float baBc0 = AngleBetween(a - b, c - b);
  float acAt0 = AngleBetween(c - a, goal - a);
  // Bones of 1 and 1 with the goal 1 away give acos(0.5), so 60 degrees here and at the middle
  // joint.
  float acAb1 = std::acos(Mathf::Clamp((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat), -1.0f, 1.0f));
  float baBc1 = std::acos(Mathf::Clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));

  Vector3 axis0 = Vector3::Cross(c - a, b - a);
  // A straight limb spans no plane, so its cross product is too short to give an axis.
  if (axis0.sqrMagnitude() < kEpsilon * kEpsilon) {
    axis0 = bendNormal.sqrMagnitude() > kEpsilon ? bendNormal : AnyNormal(c - a);
  }
  axis0 = axis0.normalized();
  Vector3 axis1 = Vector3::Cross(c - a, goal - a);
  axis1 = axis1.sqrMagnitude() < kEpsilon * kEpsilon ? axis0 : axis1.normalized();

  Quaternion r0 = Quaternion::AngleAxis((acAb1 - acAb0) * Mathf::Rad2Deg, axis0);
  Quaternion r1 = Quaternion::AngleAxis((baBc1 - baBc0) * Mathf::Rad2Deg, axis0);
  Quaternion r2 = Quaternion::AngleAxis(acAt0 * Mathf::Rad2Deg, axis1);
  // The middle first: turning the upper bone afterwards carries it along.
  middle->SetRotation(r1 * middle->rotation());
  // r0 sets the angle at the upper joint first, then r2 swings the limb onto the goal's direction.
  upper->SetRotation(r2 * r0 * upper->rotation());
}

void TwoBoneIK::Aim(Transform* bone, Vector3 tip, Vector3 goal, float weight) {
  if (weight <= 0.0f) return;
  Vector3 origin = bone->position();
  Vector3 from = tip - origin;
  Vector3 to = goal - origin;
  if (from.sqrMagnitude() < kEpsilon || to.sqrMagnitude() < kEpsilon) return;
  Quaternion turn = Quaternion::Slerp(Quaternion::identity(), Quaternion::FromToRotation(from, to), weight);
  bone->SetRotation(turn * bone->rotation());
}

}  // namespace engine
