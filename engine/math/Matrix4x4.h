/*
 * Holds a 4x4 transform or projection as a value that can be built, combined, applied to points
 * and directions, and read back in parts. glm indexes by column first, and the call operators swap
 * that to row first for callers. Products apply right to left: in a * b, a vector meets b first.
 */
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix (column vectors, glm storage). Element (row, col).
struct Matrix4x4 {
  glm::mat4 m{1.0f};

  Matrix4x4() = default;
  explicit Matrix4x4(const glm::mat4& g) : m(g) {}

  static Matrix4x4 identity() { return Matrix4x4(); }
  static Matrix4x4 zero() { return Matrix4x4(glm::mat4(0.0f)); }
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // Projections in the OpenGL clip convention (depth -1..1).
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int row, int col) const { return m[col][row]; }
  float& operator()(int row, int col) { return m[col][row]; }
  Vector4 GetColumn(int i) const { return Vector4(m[i]); }
  Vector4 GetRow(int i) const { return {m[0][i], m[1][i], m[2][i], m[3][i]}; }

  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  Vector3 MultiplyPoint(Vector3 p) const;  // with the projective divide
  // Drops the resulting w, so it suits matrices whose last row is (0, 0, 0, 1); projections need
  // MultiplyPoint.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  // For a transform without projection, this is where the point (0, 0, 0) lands.
  Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
  Quaternion rotation() const;
  Vector3 lossyScale() const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return Matrix4x4(a.m * b.m); }
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v) { return Vector4(a.m * v.glm()); }
};

}  // namespace engine
