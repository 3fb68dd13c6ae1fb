#pragma once

#include "engine/core/Prefab.h"
#include "engine/di/DiContainer.h"

namespace RuzaduVaved::Framework::Popup {

class ZorvikPopup;

// Copies a popup template through the container, so that the copy is injected.
class ZorvikPopupFactory {
 public:
  void Construct(engine::DiContainer* container) { _container = container; }
  ZorvikPopup* Create(const engine::Prefab& popupTemplate);

 private:
  engine::DiContainer* _container = nullptr;
};

}  // namespace RuzaduVaved::Framework::Popup
