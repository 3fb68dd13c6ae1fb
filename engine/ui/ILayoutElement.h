#pragma once

namespace engine {

// Something that tells layout how big it wants to be. Sizes below 0 mean "no opinion"; among
// several elements on one object the highest layout priority speaks, the largest value winning
// ties. The inputs are calculated before they are read, horizontally first, children first.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() = 0;
  virtual void CalculateLayoutInputVertical() = 0;
  virtual float minWidth() const = 0;
  virtual float preferredWidth() const = 0;
  virtual float flexibleWidth() const = 0;
  virtual float minHeight() const = 0;
  virtual float preferredHeight() const = 0;
  virtual float flexibleHeight() const = 0;
  virtual int layoutPriority() const = 0;
};

}  // namespace engine
