#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A Catmull-Rom curve through points (open, or closed back to the first point), read by the
// fraction of its length: 0 is the first point, 1 the last (or the first again when closed).
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vector3> points, bool closed = false);

  const std::vector<Vector3>& points() const { return points_; }
  void SetPoints(std::vector<Vector3> points);
  bool closed() const { return closed_; }
  void SetClosed(bool closed);

  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  Vector3 EvaluatePosition(float percent) const;
  // Unit direction of travel at `percent` (forward for a path of fewer than two points).
  Vector3 EvaluateTangent(float percent) const;

 private:
  static constexpr int kSamplesPerSegment = 24;

  void Rebuild();
  int segmentCount() const;
  Vector3 Control(int index) const;
  Vector3 PointAt(int segment, float t) const;
  Vector3 DerivativeAt(int segment, float t) const;
  // Segment and curve parameter at a distance along the curve.
  void Locate(float distance, int& segment, float& t) const;

  std::vector<Vector3> points_;
  bool closed_ = false;
  std::vector<float> lengths_;  // length up to each sample; sample i is segment i / n at t (i % n) / n
};

}  // namespace engine
