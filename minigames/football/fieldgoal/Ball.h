#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace RuzaduVaved {

// A kicked ball: it waits, kinematic, until it is thrown, then flies on its own to reach its
// target point after one second of free flight.
class Ball : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.Ball";

  void Init(engine::Transform* target) { targetPoint = target; }
  void Throw();

  // The launch velocity that reaches `target` from `from` in one second under `gravity`.
  static engine::Vector3 LaunchVelocity(engine::Vector3 from, engine::Vector3 target, engine::Vector3 gravity);

  engine::Transform* TargetPoint() const { return targetPoint.get(); }
  engine::Rigidbody* Body();

 private:
  engine::Ref<engine::Transform> targetPoint;
  engine::Ref<engine::Rigidbody> body;
};

}  // namespace RuzaduVaved
