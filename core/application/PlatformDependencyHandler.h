#pragma once

#include "engine/core/Component.h"

namespace RuzaduVaved {

// Keeps its object active only on the platforms it is marked for.
class PlatformDependencyHandler : public engine::Behaviour {
 public:
  bool isIOS = false;
  bool isAndroid = false;

 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved
