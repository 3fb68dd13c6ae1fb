#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Transient.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Base of the groups that place their active children (those not ignoring layout) inside their
// own rectangle less the padding. Children are anchored at the group's top-left corner. The group
// reports its own size wishes from its children's.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
 public:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset value);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor value);

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return run_->totalMin_[0]; }
  float preferredWidth() const override { return run_->totalPreferred_[0]; }
  float flexibleWidth() const override { return run_->totalFlexible_[0]; }
  float minHeight() const override { return run_->totalMin_[1]; }
  float preferredHeight() const override { return run_->totalPreferred_[1]; }
  float flexibleHeight() const override { return run_->totalFlexible_[1]; }
  int layoutPriority() const override { return 0; }

  // Whether the group's sizes depend on its children's size deltas or scales along an axis (it
  // places them without sizing them, or scales their sizes), besides their layout sizes.
  virtual bool ReadsChildTransforms(int axis) const {
    (void)axis;
    return false;
  }

  // The children laid out by the last rebuild.
  const std::vector<RectTransform*>& rectChildren() const { return run_->rectChildren_; }

  // Marks the group for a rebuild when its set of laid-out children changed since the last check
  // (children activated or deactivated). Run by the canvas update.
  void CheckChildren();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override;
  void OnTransformChildrenChanged() override;
  void OnTransformParentChanged() override;

  float GetTotalMinSize(int axis) const { return run_->totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return run_->totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return run_->totalFlexible_[axis]; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  // Where content of the given size starts along an axis, from the padding and the alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const { return TextAnchorFraction(childAlignment_, axis); }
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor = 1.0f);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor);
  void SetDirty();

  struct Runtime {
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::uint64_t signature_ = 0;
  };
  Transient<Runtime> run_;

 private:
  std::uint64_t ChildrenSignature() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
