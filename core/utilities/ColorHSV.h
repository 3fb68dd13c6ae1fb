#pragma once

#include "engine/math/Color.h"

namespace RuzaduVaved::Utilities {

// A colour as hue (0 to 1 for the full circle), saturation, value and alpha.
struct ColorHSV {
  float h = 0.0f;
  float s = 0.0f;
  float v = 0.0f;
  float a = 0.0f;

  ColorHSV() = default;
  // Each clamped to 0..1.
  ColorHSV(float h_, float s_, float v_, float a_);
  ColorHSV(float h_, float s_, float v_) : ColorHSV(h_, s_, v_, 1.0f) {}
  // Each divided by 255, then clamped.
  ColorHSV(int h_, int s_, int v_, int a_);
  ColorHSV(int h_, int s_, int v_) : ColorHSV(h_, s_, v_, 255) {}
  explicit ColorHSV(engine::Color color);

  engine::Color ToColor() const;

  // Hue the shorter way round the circle, saturation and value linearly; alpha 1.
  static ColorHSV Lerp(ColorHSV c1, ColorHSV c2, float t);
  static ColorHSV Lerp(engine::Color c1, engine::Color c2, float t) { return Lerp(ColorHSV(c1), ColorHSV(c2), t); }
};

}  // namespace RuzaduVaved::Utilities
