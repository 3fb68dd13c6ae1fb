/*
 * Moves the target point to the position three curves give for an aim and a power.
 */
#include "minigames/football/fieldgoal/TargetPointController.h"

namespace RuzaduVaved::FootballKick {

void TargetPointController::SetTargetPoint(float horizontalValue, float verticalValue) {
  if (!targetPoint) return;
  // Aim 0.3 with power 0.8 reads x at -0.3, y and z at 0.8.
  targetPoint->SetPosition({horizontalCurve.Evaluate(-horizontalValue), upCurve.Evaluate(verticalValue),
                            verticalCurve.Evaluate(verticalValue)});
}

}  // namespace RuzaduVaved::FootballKick
