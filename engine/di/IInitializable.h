#pragma once

namespace engine {

// Initialized once the installers of its container have run, in binding order.
// The container calls it only for objects bound to this interface (BindInterfacesTo and friends).
class IInitializable {
 public:
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

}  // namespace engine
