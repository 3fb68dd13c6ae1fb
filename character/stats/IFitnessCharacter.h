#pragma once

#include "engine/tween/Ease.h"

namespace RuzaduVaved {

// A character that shows the fitness value on its muscles (the character base). The stats
// service finds every live one when the fitness value grows.
class IFitnessCharacter {
 public:
  virtual ~IFitnessCharacter() = default;
  virtual void SetUpgradeableFitnessObjectsValue(int value, float duration, engine::Ease ease) = 0;
};

}  // namespace RuzaduVaved
