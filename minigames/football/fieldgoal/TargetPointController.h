#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"

namespace RuzaduVaved::FootballKick {

// Where a kick goes: three curves turn the aim and the power into the point the ball reaches
// after one second of flight.
class TargetPointController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.TargetPointController";

  engine::Transform* TargetPoint() const { return targetPoint.get(); }
  // The direction sets x (read at -horizontalValue), the power sets height and depth.
  void SetTargetPoint(float horizontalValue, float verticalValue);

  // Editor data.
  engine::Ref<engine::Transform> targetPoint;
  engine::AnimationCurve horizontalCurve;
  engine::AnimationCurve verticalCurve;
  engine::AnimationCurve upCurve;
};

}  // namespace RuzaduVaved::FootballKick
