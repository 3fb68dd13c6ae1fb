#pragma once

namespace engine {

class RectTransform;

// Layout rebuilds. A change marks the outermost enabled layout group above the changed element
// (or the element itself when it controls layout) for a rebuild at the next canvas update. A
// rebuild calculates the horizontal sizes (children first), sets them (parents first), then does
// the same vertically.
class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Rebuilds the layout of `rect` and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform* rect);
  // Rebuilds one layout root now (used by the canvas update).
  static void Rebuild(RectTransform* root);
};

}  // namespace engine
