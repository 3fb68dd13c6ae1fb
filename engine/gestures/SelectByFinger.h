#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/gestures/Finger.h"
#include "engine/gestures/PickSpace.h"
#include "engine/physics/Physics.h"

namespace engine {

class Camera;
class FingerSelectable;

// Selects the selectable under a finger (on the object hit or above it) when a finger goes
// down or taps, deselecting every other one; a finger on nothing deselects all.
class SelectByFinger : public Behaviour {
 public:
  enum class SelectOn { FingerDown, FingerTap };

  SelectByFinger() = default;
  SelectByFinger(const SelectByFinger&) = default;

  PickSpace space = PickSpace::World3D;
  SelectOn selectOn = SelectOn::FingerDown;
  LayerMask layerMask{Physics::DefaultRaycastLayers};
  // The camera of world searches: when unset the main camera.
  Ref<Camera> camera;
  // World searches skip fingers that went down over the UI.
  bool ignoreStartedOverUi = true;
  bool deselectWithNothing = true;

  // The enabled selectable under a screen point, or null.
  FingerSelectable* FindUnder(Vector2 screenPoint) const;
  void SelectUnder(Finger* finger);

 protected:
  void OnCloned(const CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;

 private:

  struct Runtime {
    ScopedSubscription subscription_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
