#pragma once

#include "engine/core/Component.h"
#include "engine/gestures/FingerFilter.h"

namespace engine {

// Scales its object's local scale by the pinch of its fingers every frame.
class PinchScale : public Behaviour {
 public:
  FingerFilter use;
  // Keeps every axis of the local scale within [minScale, maxScale].
  bool clamp = false;
  float minScale = 0.1f;
  float maxScale = 10.0f;

 protected:
  void OnCloned(const CloneMap& map) override { use.OnCloned(map); }
  void OnEnable() override;
  void Update() override;
};

}  // namespace engine
