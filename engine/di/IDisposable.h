#pragma once

namespace engine {

// Disposed when its container goes, in the reverse of binding order.
// The container calls it only for objects bound to this interface (BindInterfacesTo and friends).
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

}  // namespace engine
