#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. A change marks the changed element for the next canvas update, which lays out
// again only what the change reaches (see LayoutQueue). A rebuild of a whole layout root
// calculates the horizontal sizes (children first), sets them (parents first), then does the same
// vertically; the walks go down through children that take part in layout.
class LayoutRebuilder {
 public:
  // Nothing is marked while a layout runs, nor for an element that neither sits in a layout group
  // nor controls a layout itself.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // The same for an element whose own size, anchors or pivot were set by hand: the group above
  // it places it again, as a rebuild of the whole root would.
  static void MarkPlacedForRebuild(RectTransform* rect);
  // Rebuilds the layout of `rect` and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds one layout root now, whole.
  static void Rebuild(RectTransform* root);

  // One element of a rebuild, alone: whether the whole-root walks would calculate it or set
  // layout on it (a usable layout element or group on an active object; a usable controller),
  // and its own part of each pass along an axis (0 horizontal).
  static bool CalculatesLayout(const RectTransform* rect);
  static bool ControlsLayout(const RectTransform* rect);
  static bool HasLayoutGroup(const RectTransform* rect);
  static void CalculateElement(RectTransform* rect, int axis);
  static void ControlElement(RectTransform* rect, int axis);
};

}  // namespace engine
