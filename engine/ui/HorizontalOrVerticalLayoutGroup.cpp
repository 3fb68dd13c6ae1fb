/*
 * Measures and places children in a line, one axis at a time, with the same code for rows and
 * columns. CalcAlongAxis adds up the children's minimum, preferred and flexible sizes into this
 * group's totals; SetChildrenAlongAxis later compares those totals with the actual size to share
 * out the space, so they must be calculated first. Both read each child through GetChildSizes,
 * which keeps measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Toggle(bool& field, bool value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
  if (spacing_ == value) return;
  spacing_ = value;
  SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) { Toggle(forceExpand_[0], v); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) { Toggle(forceExpand_[1], v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) { Toggle(control_[0], v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) { Toggle(control_[1], v); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool v) { Toggle(scale_[0], v); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool v) { Toggle(scale_[1], v); }
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) { Toggle(reverse_, v); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
  // Without size control the child's own size is both minimum and preferred, so its slot cannot
  // shrink below it.
  if (!control_[axis]) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
  }
  // Forced expansion gives at least one share, so a child with no flexible size still takes part
  // in the surplus.
  if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
  float totalMin = combinedPadding;
  float totalPreferred = combinedPadding;
  float totalFlexible = 0.0f;
  // True when the axis runs across the arrangement: axis 1 of a row, or axis 0 of a column.
  bool alongOtherAxis = isVertical != (axis == 1);
  for (RectTransform* child : rectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    if (scale_[axis]) {
      float s = child->localScale()[axis];
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after each child, but the last needs none; with no children there is none
  // to take off.
  if (!alongOtherAxis && !rectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = rectTransform()->rect().size()[axis];
  float alignment = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical != (axis == 1);
  int count = static_cast<int>(rectChildren().size());
  auto childAt = [&](int i) { return rectChildren()[reverse_ ? count - 1 - i : i]; };
  float paddingSum = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());

  if (alongOtherAxis) {
    float inner = size - paddingSum;
    for (int i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, min, preferred, flexible);
      float scaleFactor = scale_[axis] ? child->localScale()[axis] : 1.0f;
      // With inner 80, minimum 20 and preferred 50 the slot is 50, or 80 when the child is
      // flexible. A minimum above inner wins, and the child overflows.
      float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      float start = GetStartOffset(axis, required * scaleFactor);
      if (control_[axis]) {
        SetChildAlongAxis(child, axis, start, required, scaleFactor);
      } else {
        float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell, scaleFactor);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
  float flexibleMultiplier = 0.0f;
  float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // No child takes the surplus, so the children are aligned as one block. The preferred total
      // includes the padding, which is not part of that block.
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - paddingSum);
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // A surplus of 60 over a flexible total of 3 gives 20 units per share.
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float minMaxLerp = 0.0f;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    // How far children grow from minimum to preferred: a size of 150 between totals of 100 and 200
    // gives 0.5. Equal totals skip this, as they would divide by 0.
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (int i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, min, preferred, flexible);
    float scaleFactor = scale_[axis] ? child->localScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (control_[axis]) {
      SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
    } else {
      // The child keeps its size inside its slot: 40 wide in a slot of 100 with alignment 0.5, it
      // moves by 30.
      float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
    }
    // Advances by the scaled size, to match the scaled totals of CalcAlongAxis.
    pos += childSize * scaleFactor + spacing_;
  }
}

}  // namespace engine
