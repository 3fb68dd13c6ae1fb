/*
 * Defines a fixed set of opaque colours as compile-time constants, written with 0..255 channels
 * and stored as 0..1 floats. A small helper outside the class does the conversion for the
 * constants, while the class offers a separate one for colours that arrive at run time.
 */
#pragma once

#include "engine/math/Color.h"

namespace RuzaduVaved::Utilities {

namespace detail {
// Stands outside the class because a member function could not be evaluated in the initialisers of
// the class's own constants before the class is complete. Channels are not range-checked; 26, 188,
// 156 gives about 0.102, 0.737, 0.612 with alpha 1.
constexpr engine::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}
}  // namespace detail

// The palette of the game's log lines.
class FlatUIColors {
 public:

  static constexpr engine::Color Turquoise = detail::Rgb(26, 188, 156);
  static constexpr engine::Color Emerald = detail::Rgb(46, 204, 113);
  static constexpr engine::Color PeterRiver = detail::Rgb(52, 152, 219);
  static constexpr engine::Color Amethyst = detail::Rgb(155, 89, 182);
  static constexpr engine::Color WetAsphalt = detail::Rgb(52, 73, 94);
  static constexpr engine::Color GreenSea = detail::Rgb(22, 160, 133);
  static constexpr engine::Color Nephritis = detail::Rgb(39, 174, 96);
  static constexpr engine::Color BelizeHole = detail::Rgb(41, 128, 185);
  static constexpr engine::Color Wisteria = detail::Rgb(142, 68, 173);
  static constexpr engine::Color MidnightBlue = detail::Rgb(44, 62, 80);
  static constexpr engine::Color SunFlower = detail::Rgb(241, 196, 15);
  static constexpr engine::Color Carrot = detail::Rgb(230, 126, 34);
  static constexpr engine::Color Alizarin = detail::Rgb(231, 76, 60);
  static constexpr engine::Color Clouds = detail::Rgb(236, 240, 241);
  static constexpr engine::Color Concrete = detail::Rgb(149, 165, 166);
  static constexpr engine::Color Orange = detail::Rgb(243, 156, 18);
  static constexpr engine::Color Pumpkin = detail::Rgb(211, 84, 0);
  static constexpr engine::Color Pomegranate = detail::Rgb(192, 57, 43);
  static constexpr engine::Color Silver = detail::Rgb(189, 195, 199);
  static constexpr engine::Color Asbestos = detail::Rgb(127, 140, 141);

  // A colour written with 0..255 channels brought to 0..1; alpha unchanged.
  static constexpr engine::Color MapColorToRgba01(engine::Color color) {
    // Channels 255, 128, 0 become 1, about 0.502 and 0. The palette constants are already scaled,
    // so passing one through here would divide it twice and leave it almost black.
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a};
  }
};

}  // namespace RuzaduVaved::Utilities
