#pragma once

#include <functional>

#include "core/registry/BasePool.h"
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"
#include "ui/rewards/DistortedMovementSettings.h"
#include "ui/rewards/TwoStepMovementSettings.h"

namespace RuzaduVaved::ZorvikFlow {

// One flying reward piece, handed out by the object pool: it waits, pops up, flies to its
// target in the root canvas's space, reports its value on landing, shrinks away and goes back
// to the pool. Its flight ends when the pool takes it back.
class ZorvikFlowPiece : public BasePool {
 public:
  // Within this distance of the target the piece has landed.
  static constexpr float kLandingDistance = 3.0f;

  engine::Vector2 moveTarget;
  double zorvikValue = 0.0;
  DistortedMovementSettings distortedMovementSettings;
  TwoStepMovementSettings twoStepMovementSettings;
  // Called with the piece's value when it lands.
  std::function<void(double)> OnZorvikReach;

  void Init(engine::Vector2 target, double value, const DistortedMovementSettings& settings);
  void Init(engine::Vector2 target, double value, const TwoStepMovementSettings& settings);

  void DistortedMovement();
  void TwoStepMovement();

 protected:
  void OnSpawned() override {}
  void OnDespawned() override;

 private:
  engine::Task<> DistortedFlight();
  engine::Task<> FadeDistortion();
  void Land();
};

}  // namespace RuzaduVaved::ZorvikFlow
