#pragma once

namespace RuzaduVaved::Utilities {

// A component that can place itself again (after the screen changed).
class IRepositionable {
 public:
  virtual ~IRepositionable() = default;
  virtual void Reposition() = 0;
};

}  // namespace RuzaduVaved::Utilities
