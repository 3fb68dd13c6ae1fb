#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace RuzaduVaved {
class FingerDebugOptions;
}

namespace content {

// Puts the finger overlay's rows on the debug options panel while it is enabled.
class FingerDebugOptionsHolder : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<RuzaduVaved::FingerDebugOptions> options;
};

}  // namespace content
