/*
 * Replaces one HSV component by converting the colour there and back, then restores the source
 * alpha, which the conversion does not carry.
 */
#include "core/utilities/ColorExtensions.h"

namespace RuzaduVaved {

using engine::Color;

Color ColorExtensions::WithHSVValue(Color color, float v) {
  float h, s, unused;
  Color::RGBToHSV(color, h, s, unused);
  return ChangeAlpha(Color::HSVToRGB(h, s, v), color.a);
}

Color ColorExtensions::WithHSVSaturation(Color color, float s) {
  float h, unused, v;
  Color::RGBToHSV(color, h, unused, v);
  return ChangeAlpha(Color::HSVToRGB(h, s, v), color.a);
}

}  // namespace RuzaduVaved
