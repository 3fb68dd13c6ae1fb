#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class EventSystem;
}

namespace RuzaduVaved::Utilities {

// Scales the UI drag threshold with the screen's pixel density, so a drag starts after the same
// physical distance on every screen.
class AdaptingDragThreshold : public engine::Behaviour {
 public:
  // The event system whose threshold it sets; the one on this object when not set.
  engine::Ref<engine::EventSystem> dispatcher;
  int referenceDPI = 100;
  // The threshold in pixels at the reference density.
  float referencePixelDrag = 8.0f;
  bool runOnCreate = true;

  // Sets the threshold to referencePixelDrag * screenDpi / referenceDPI pixels, halves to even;
  // nothing with a reference density of 0.
  void UpdatePixelDrag(float screenDpi);

 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved::Utilities
