#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column with spacing between them. Along the main axis each
// child gets a size between its minimum and preferred sizes (as far as the space allows) plus a
// share of the surplus by its flexible size; across it each child fills the inner height (or
// width) within its limits. Without size control a child keeps its size and is only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  float spacing() const { return spacing_; }
  void SetSpacing(float value);
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  void SetChildForceExpandWidth(bool value);
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpandHeight(bool value);
  bool childControlWidth() const { return control_[0]; }
  void SetChildControlWidth(bool value);
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlHeight(bool value);
  bool childScaleWidth() const { return scale_[0]; }
  void SetChildScaleWidth(bool value);
  bool childScaleHeight() const { return scale_[1]; }
  void SetChildScaleHeight(bool value);
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool value);

  bool ReadsChildTransforms(int axis) const override { return !control_[axis] || scale_[axis]; }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  void Toggle(bool& field, bool value);

  float spacing_ = 0.0f;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
  bool scale_[2] = {false, false};
  bool reverse_ = false;
};

}  // namespace engine
