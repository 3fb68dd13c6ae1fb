#pragma once

namespace engine {

// Ticked every frame after the components' late updates.
// The container calls it only for objects bound to this interface (BindInterfacesTo and friends).
class ILateTickable {
 public:
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

}  // namespace engine
