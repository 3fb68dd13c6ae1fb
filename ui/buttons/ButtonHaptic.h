#pragma once

#include "engine/platform/HapticPatterns.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace RuzaduVaved {

// Gives a plain standard button a haptic on press and again on release.
class ButtonHaptic : public engine::UIBehaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::HapticPatterns::PresetType hapticType = engine::HapticPatterns::PresetType::SoftImpact;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved
