#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

class ILayoutElement;

// Reads the layout wishes of a rectangle: the sizes its layout elements report (see
// ILayoutElement for how several elements on one object combine). Axis 0 is horizontal.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  // At least the minimum size.
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);

  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

  // The minimum, preferred and flexible sizes along one axis in one pass.
  static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);

  // Whether a usable layout ignorer on the object asks layout groups to leave it out (and none
  // asks to keep it in).
  static bool IgnoresLayout(const RectTransform* rect);

  // The value that the highest-priority elements give (the largest among them), or the fallback
  // when none gives one.
  static float GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                 float defaultValue);
};

}  // namespace engine
