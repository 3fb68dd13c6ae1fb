#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// Moves through waypoints at an even speed along the path, from wherever it starts.
class PathTweener final : public TweenCore {
 public:
  PathTweener() : TweenCore(false) {}

  std::function<Vector3()> getter;
  std::function<void(Vector3)> setter;
  std::vector<Vector3> waypoints;
  PathType type = PathType::Linear;

  bool Startup() override;
  bool Show(double displayed, int loopIndex, GotoMode mode) override;
  double Distance() const override { return lengths_.empty() ? 0.0 : lengths_.back(); }
  void Reset() override;

 private:
  Vector3 PointAt(std::size_t segment, double t) const;
  Vector3 PositionAtDistance(double d) const;

  static constexpr int kCurveSamples = 16;
  std::vector<Vector3> points_;   // start, then the waypoints
  std::vector<double> lengths_;   // path length at each sample
  int samplesPerSegment_ = 1;
};

}  // namespace engine::detail
