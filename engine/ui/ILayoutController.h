#pragma once

namespace engine {

// Something that sets rectangles during a layout rebuild: horizontally first (parents before
// children), then vertically.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
