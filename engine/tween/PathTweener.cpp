/*
 * Moves a value through a list of points at a speed that doesn't depend on how far apart they are.
 * Startup reads the start, builds the point list and measures the path into a table of running
 * lengths. Show then turns eased progress into a distance, PositionAtDistance finds that distance
 * in the table, and PointAt evaluates the segment it falls in. Startup therefore has to run before
 * Show, and the table must match the points and sample count it was built from.
 */
#include "engine/tween/PathTweener.h"

#include "engine/math/CatmullRom.h"

#include <algorithm>

#include "engine/tween/TweenMath.h"

namespace engine::detail {

bool PathTweener::Startup() {
  Vector3 start = getter();
  points_.clear();
  points_.push_back(start);
  // Relative waypoints are offsets from the start, not from each other: start 5 with waypoints 1
  // and 3 gives points 5, 6 and 8.
  for (Vector3 w : waypoints) points_.push_back(relative ? start + w : w);
  // A straight segment needs one sample, while a curve is approximated by short chords so its
  // length can be summed.
  samplesPerSegment_ = type == PathType::CatmullRom ? kCurveSamples : 1;
  lengths_.clear();
  lengths_.push_back(0.0);
  Vector3 previous = start;
  for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int k = 1; k <= samplesPerSegment_; ++k) {
      Vector3 p = PointAt(s, static_cast<double>(k) / samplesPerSegment_);
      lengths_.push_back(lengths_.back() + (p - previous).magnitude());
      previous = p;
    }
  }
  return true;
}

Vector3 PathTweener::PointAt(std::size_t segment, double t) const {
  const Vector3& p1 = points_[segment];
  const Vector3& p2 = points_[segment + 1];
  if (type == PathType::Linear) return TweenMath<Vector3>::At(p1, p2 - p1, t);
  // Ends are mirrored so the curve leaves the first point and reaches the last one head-on.
  Vector3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  // The end mirror: p1 = 2 and p2 = 5 give p3 = 8, continuing the last step.
  Vector3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2.0f - p1;
  return CatmullRom::Point(p0, p1, p2, p3, static_cast<float>(t));
}

Vector3 PathTweener::PositionAtDistance(double d) const {
  if (points_.size() < 2) return points_.empty() ? Vector3() : points_.front();
  // Finds the last sample at or before d; among samples of equal length it takes the last, which
  // skips zero-length stretches.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  std::size_t sample = it == lengths_.begin() ? 0 : static_cast<std::size_t>(it - lengths_.begin()) - 1;
  // The last sample that still has a successor. Two points give at least two lengths, so the
  // subtraction can't wrap.
  const std::size_t last = lengths_.size() - 2;
  if (sample > last) sample = last;
  double span = lengths_[sample + 1] - lengths_[sample];
  double within = span > 0.0 ? (d - lengths_[sample]) / span : 0.0;
  within = std::clamp(within, 0.0, 1.0);
  // Splits the sample index back into segment and fraction. With 16 samples, sample 20 and within
  // 0.5 give segment 1 and t = 4.5 / 16 = 0.28125.
  std::size_t segment = sample / samplesPerSegment_;
  double t = (static_cast<double>(sample % samplesPerSegment_) + within) / samplesPerSegment_;
  return PointAt(segment, t);
}

bool PathTweener::Show(double displayed, int loopIndex, GotoMode) {
  double e = EasedAt(displayed);
  // Eased values at or past 1 land exactly on the last point, and negative ones are clamped to the
  // first, so easing can't overshoot the path.
  Vector3 p = e >= 1.0 ? points_.back() : PositionAtDistance(e * lengths_.back());
  // Each further loop starts where the one before ended, shifted by the start-to-end offset.
  if (loopType == LoopType::Incremental && loopIndex > 0) p += (points_.back() - points_.front()) * static_cast<float>(loopIndex);
  setter(snapping ? TweenMath<Vector3>::Snap(p) : p);
  return true;
}

void PathTweener::Reset() {
  TweenCore::Reset();
  getter = nullptr;
  setter = nullptr;
  waypoints.clear();
  points_.clear();
  lengths_.clear();
  type = PathType::Linear;
  samplesPerSegment_ = 1;
}

}  // namespace engine::detail
