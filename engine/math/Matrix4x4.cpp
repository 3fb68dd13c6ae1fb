/*
 * Builds transform and projection matrices through glm, applies them, and takes transforms apart
 * again. Vectors are columns, so a matrix from TRS keeps its translation in the fourth column and
 * (0, 0, 0, 1) in the last row. lossyScale and rotation read the first three columns back,
 * rotation using lossyScale to remove the stretch.
 */
#include "engine/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

Matrix4x4 Matrix4x4::Translate(Vector3 v) { return Matrix4x4(glm::translate(glm::mat4(1.0f), v.glm())); }

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return Matrix4x4(glm::mat4_cast(q.glm())); }

Matrix4x4 Matrix4x4::Scale(Vector3 v) { return Matrix4x4(glm::scale(glm::mat4(1.0f), v.glm())); }

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  glm::mat4 r = glm::mat4_cast(rotation.glm());
  // Scaling the rotation's columns equals rotation times scale, so a point is scaled, then turned,
  // then moved.
  r[0] *= scale.x;
  r[1] *= scale.y;
  r[2] *= scale.z;
  r[3] = glm::vec4(position.glm(), 1.0f);
  return Matrix4x4(r);
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  return Matrix4x4(glm::perspective(fovYDeg * Mathf::Deg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  return Matrix4x4(glm::ortho(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::inverse() const { return Matrix4x4(glm::inverse(m)); }

Matrix4x4 Matrix4x4::transpose() const { return Matrix4x4(glm::transpose(m)); }

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  glm::vec4 r = m * glm::vec4(p.glm(), 1.0f);
  // A zero w has no finite point, so the divide is skipped.
  float w = r.w != 0.0f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  glm::vec4 r = m * glm::vec4(p.glm(), 1.0f);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // w = 0 leaves out the translation, as fits a direction.
  glm::vec4 r = m * glm::vec4(v.glm(), 0.0f);
  return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::lossyScale() const {
  // Lengths carry no sign, so a mirrored axis reports a positive scale.
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

Quaternion Matrix4x4::rotation() const {
  Vector3 s = lossyScale();
  Vector3 f(m[2][0], m[2][1], m[2][2]);
  Vector3 u(m[1][0], m[1][1], m[1][2]);
  // Dividing first keeps a tiny scale from falling under the length at which normalized() returns
  // zero; a collapsed axis is left alone.
  if (s.z > 0.0f) f /= s.z;
  if (s.y > 0.0f) u /= s.y;
  return Quaternion::LookRotation(f, u);
}

}  // namespace engine
