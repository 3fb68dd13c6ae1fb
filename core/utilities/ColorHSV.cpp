/*
 * Converts colours to and from HSV and blends them there, so that a blend moves through the hues
 * between its ends.
 */
#include "core/utilities/ColorHSV.h"

#include <cmath>

namespace RuzaduVaved::Utilities {

using engine::Mathf;

ColorHSV::ColorHSV(float h_, float s_, float v_, float a_)
    : h(Mathf::Clamp01(h_)), s(Mathf::Clamp01(s_)), v(Mathf::Clamp01(v_)), a(Mathf::Clamp01(a_)) {}

ColorHSV::ColorHSV(int h_, int s_, int v_, int a_)
    : ColorHSV(static_cast<float>(h_) / 255.0f, static_cast<float>(s_) / 255.0f, static_cast<float>(v_) / 255.0f,
               static_cast<float>(a_) / 255.0f) {}

ColorHSV::ColorHSV(engine::Color color) : a(color.a) { engine::Color::RGBToHSV(color, h, s, v); }

engine::Color ColorHSV::ToColor() const {
  engine::Color c = engine::Color::HSVToRGB(h, s, v, false);
  c.a = a;
  return c;
}

ColorHSV ColorHSV::Lerp(ColorHSV c1, ColorHSV c2, float t) {
  t = Mathf::Clamp01(t);
  float h1 = c1.h, h2 = c2.h;
  // Adds a full turn to the smaller hue when going across 0 is shorter: 0.9 to 0.1 becomes 0.9 to
  // 1.1.
  if (h1 < h2 && h2 - h1 > h1 + 1.0f - h2) {
    h1 += 1.0f;
  } else if (h1 >= h2 && h1 - h2 > h2 + 1.0f - h1) {
    h2 += 1.0f;
  }
  float h = h1 + (h2 - h1) * t;
  // Wraps the hue before the constructor, which would clamp 1.05 to 1 instead of giving 0.05.
  h -= std::floor(h);
  return ColorHSV(h, c1.s + (c2.s - c1.s) * t, c1.v + (c2.v - c1.v) * t);
}

}  // namespace RuzaduVaved::Utilities
