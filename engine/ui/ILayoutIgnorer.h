#pragma once

namespace engine {

// An element that layout groups leave out while it asks to be ignored.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
