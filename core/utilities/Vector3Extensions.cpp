/*
 * Small geometry helpers on vectors, with no state of their own beyond the draws from
 * engine::Random. The line helpers treat a line as unbounded both ways, given by an origin and a
 * direction.
 */
#include "core/utilities/Vector3Extensions.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace RuzaduVaved {

using engine::Mathf;
using engine::Vector3;

Vector3 Vector3Extensions::Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Vector3::Angle is unsigned, so the y comparison supplies the sign: b directly below a gives a
// negative quarter turn.
float Vector3Extensions::AngleTo(Vector3 a, Vector3 b) {
  float angle = Vector3::Angle(b - a, Vector3::right());
  return b.y < a.y ? -angle : angle;
}

// Compares squares to spare the root. The test is strict, so a threshold of 0 rejects even equal
// vectors.
bool Vector3Extensions::Approximately(Vector3 a, Vector3 b, float threshold) {
  return (a - b).sqrMagnitude() < threshold * threshold;
}

engine::Vector3Int Vector3Extensions::ToInt(Vector3 v, bool willRound) {
  if (willRound) return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

float Vector3Extensions::DistanceToLine(Vector3 v, Vector3 origin, Vector3 direction) {
  return Vector3::Cross(direction, v - origin).magnitude();
}

// Normalising first lets direction have any length: v (3, 4, 0) on direction (2, 0, 0) from the
// zero origin gives (3, 0, 0).
Vector3 Vector3Extensions::NearestPointOnLine(Vector3 v, Vector3 origin, Vector3 direction) {
  Vector3 d = direction.normalized();
  return origin + d * Vector3::Dot(v - origin, d);
}

Vector3 Vector3Extensions::GetRandomPositionOnCircle(Vector3 centre, float radius) {
  float a = engine::Random::value() * 360.0f * Mathf::Deg2Rad;
  return {centre.x + std::sin(a) * radius, centre.y + std::cos(a) * radius, centre.z};
}

Vector3 Vector3Extensions::RandomVector3() {
  float x = static_cast<float>(engine::Random::Range(-1, 1));
  float y = static_cast<float>(engine::Random::Range(-1, 1));
  float z = static_cast<float>(engine::Random::Range(-1, 1));
  return Vector3(x, y, z).normalized();
}

bool Vector3Extensions::IsVisibleToCamera(Vector3 position, const engine::Camera* camera) {
  if (!camera) return false;
  Vector3 p = camera->WorldToViewportPoint(position);
  // Points behind the camera can also project into the 0 to 1 range, hence the depth test.
  return p.z > 0.0f && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

}  // namespace RuzaduVaved
