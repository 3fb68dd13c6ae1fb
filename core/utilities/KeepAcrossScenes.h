#pragma once

#include "engine/core/Component.h"

namespace RuzaduVaved::Utilities {

// Keeps its object alive across scene loads.
class KeepAcrossScenes : public engine::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved::Utilities
