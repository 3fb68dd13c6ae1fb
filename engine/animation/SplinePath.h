#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/animation/Spline.h"
#include "engine/animation/SplineTrigger.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/math/Matrix4x4.h"

namespace engine {

// A path in the scene: a spline through points given in the object's local space, and the
// trigger points along it that followers fire.
class SplinePath : public Component {
 public:
  SplinePath() = default;
  SplinePath(const SplinePath&) = default;

  const std::vector<Vector3>& points() const { return local_.points(); }
  void SetPoints(std::vector<Vector3> localPoints);
  bool closed() const { return local_.closed(); }
  void SetClosed(bool closed);

  // In world space.
  float length() const;
  Vector3 EvaluatePosition(float percent) const;
  Vector3 EvaluateTangent(float percent) const;

  // References stay valid while more are added. Triggers fire in path order.
  SplineTrigger& AddTrigger(std::string name, float position,
                            SplineTriggerDirection direction = SplineTriggerDirection::Forward);
  std::deque<SplineTrigger>& triggers() { return triggers_; }
  SplineTrigger* FindTrigger(const std::string& name);

 private:
  const Spline& World() const;

  Spline local_;
  std::deque<SplineTrigger> triggers_;
  struct Runtime {
    Spline world_;
    Matrix4x4 worldMatrix_;
    bool worldValid_ = false;
  };
  mutable Transient<Runtime> run_;
};

}  // namespace engine
