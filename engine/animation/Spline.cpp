/*
 * Evaluates a Catmull-Rom curve by fraction of its length. A change to the points or the closed
 * flag rebuilds a table of cumulative chord lengths; evaluation scales the fraction to a distance,
 * looks that up in the table to get a segment and a parameter, and computes the curve there. An
 * empty table means fewer than two points, and both evaluators test for it before any lookup.
 */
#include "engine/animation/Spline.h"

#include <algorithm>

#include "engine/math/CatmullRom.h"
#include "engine/math/Mathf.h"

namespace engine {

Spline::Spline(std::vector<Vector3> points, bool closed) : points_(std::move(points)), closed_(closed) { Rebuild(); }

void Spline::SetPoints(std::vector<Vector3> points) {
  points_ = std::move(points);
  Rebuild();
}

void Spline::SetClosed(bool closed) {
  closed_ = closed;
  Rebuild();
}

int Spline::segmentCount() const {
  int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

// Points by index, wrapping round when closed and mirrored past the ends when open, so an open
// curve leaves its first point and reaches its last one head-on.
Vector3 Spline::Control(int index) const {
  int n = static_cast<int>(points_.size());
  // The second modulo turns negative remainders positive: with n = 4, index -1 gives 3.
  if (closed_) return points_[((index % n) + n) % n];
  if (index < 0) return points_[0] * 2.0f - points_[1];
  if (index >= n) return points_[n - 1] * 2.0f - points_[n - 2];
  return points_[index];
}

Vector3 Spline::PointAt(int s, float t) const {
  return CatmullRom::Point(Control(s - 1), Control(s), Control(s + 1), Control(s + 2), t);
}

Vector3 Spline::DerivativeAt(int s, float t) const {
  return CatmullRom::Derivative(Control(s - 1), Control(s), Control(s + 1), Control(s + 2), t);
}

void Spline::Rebuild() {
  lengths_.clear();
  int segments = segmentCount();
  if (segments == 0) return;
  // One leading zero plus 24 samples per segment: three segments give 73 entries.
  lengths_.reserve(static_cast<std::size_t>(segments * kSamplesPerSegment + 1));
  lengths_.push_back(0.0f);
  Vector3 previous = PointAt(0, 0.0f);
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      Vector3 p = PointAt(s, static_cast<float>(k) / kSamplesPerSegment);
      lengths_.push_back(lengths_.back() + (p - previous).magnitude());
      previous = p;
    }
  }
}

void Spline::Locate(float distance, int& segment, float& t) const {
  // The last sample that still has a successor, so a distance equal to length() falls in the final
  // interval instead of reading past the end.
  const int last = static_cast<int>(lengths_.size()) - 2;
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  int sample = it == lengths_.begin() ? 0 : static_cast<int>(it - lengths_.begin()) - 1;
  sample = std::min(sample, last);
  float span = lengths_[sample + 1] - lengths_[sample];
  float within = span > 0.0f ? Mathf::Clamp01((distance - lengths_[sample]) / span) : 0.0f;
  // Sample 30 with within at 0.5 is segment 1 at t = 6.5 / 24.
  segment = sample / kSamplesPerSegment;
  t = (static_cast<float>(sample % kSamplesPerSegment) + within) / kSamplesPerSegment;
}

Vector3 Spline::EvaluatePosition(float percent) const {
  if (points_.empty()) return Vector3::zero();
  if (lengths_.empty()) return points_.front();
  int segment;
  float t;
  Locate(Mathf::Clamp01(percent) * length(), segment, t);
  return PointAt(segment, t);
}

Vector3 Spline::EvaluateTangent(float percent) const {
  if (lengths_.empty()) return Vector3::forward();
  int segment;
  float t;
  Locate(Mathf::Clamp01(percent) * length(), segment, t);
  Vector3 d = DerivativeAt(segment, t).normalized();
  // The derivative can vanish, for instance where control points coincide; the segment's chord
  // then gives the direction, and forward is the last resort.
  if (d == Vector3::zero()) d = (Control(segment + 1) - Control(segment)).normalized();
  return d == Vector3::zero() ? Vector3::forward() : d;
}

}  // namespace engine
