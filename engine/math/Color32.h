#pragma once

#include <cstdint>

namespace engine {

struct Color;

// Byte RGBA colour.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each component clamped to 0..1, scaled by 255 and rounded.
  Color32(const Color& c);

  static Color32 Lerp(Color32 x, Color32 y, float t);
  friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace engine
