#pragma once

#include <climits>
#include <vector>

#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;
class PointerEventData;

// Finds what a pointer is over for the event system. Results of all raycasters are merged front
// first: by sort order priority, then render order priority, then sorting order, depth and
// distance.
class BaseRaycaster : public UIBehaviour {
 public:
  BaseRaycaster() = default;
  BaseRaycaster(const BaseRaycaster&) = default;

  // Appends what is under the pointer's position, front first.
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  virtual const Camera* eventCamera() const { return nullptr; }
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
