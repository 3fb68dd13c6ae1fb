#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace RuzaduVaved::Fitness {

// Drives the muscle blend shapes of the skinned mesh on its object: every listed shape follows
// one tween of the fitness value (0..100, the weights' range). A new value cancels the running
// tween and starts from blend shape 0's weight at that moment.
class UpgradeableFitnessObjectController : public engine::Behaviour {
 public:
  std::vector<int> fitnessIndexes;

  void SetFitnessValue(int fitnessValue, float duration, engine::Ease ease);

  engine::SkinnedMeshRenderer* FitnessObjectReference();

 private:
  struct Runtime {
    engine::Ref<engine::SkinnedMeshRenderer> fitnessObjectReference;
    bool lookedUp = false;
    engine::Sequence fitnessSequence;
  };
  engine::Transient<Runtime> run;
};

}  // namespace RuzaduVaved::Fitness
