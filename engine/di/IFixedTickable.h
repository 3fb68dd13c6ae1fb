#pragma once

namespace engine {

// Ticked in every fixed step after the components' fixed updates, before the physics step.
// The container calls it only for objects bound to this interface (BindInterfacesTo and friends).
class IFixedTickable {
 public:
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

}  // namespace engine
