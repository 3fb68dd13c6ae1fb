#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {

// Keeps its object's position inside a box on the chosen axes: the world position, or with
// Space::Self the local one; with `relativeTo` the box is around that transform's position
// (world or local to match). Applied after every update, and at once by DragTranslate.
class AxisConstraint : public Behaviour {
 public:
  bool constrainX = false;
  bool constrainY = false;
  bool constrainZ = false;
  Vector3 min;
  Vector3 max;
  Space space = Space::World;
  Ref<Transform> relativeTo;

  void Apply();
  // Every enabled constraint on the object, in order.
  static void ApplyAll(GameObject* object);

 protected:
  void OnCloned(const CloneMap& map) override;
  void LateUpdate() override { Apply(); }
};

}  // namespace engine
