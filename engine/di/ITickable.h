#pragma once

namespace engine {

// Ticked every frame after the components' updates, before tasks resume.
// The container calls it only for objects bound to this interface (BindInterfacesTo and friends).
class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

}  // namespace engine
