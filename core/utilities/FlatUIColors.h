#pragma once

#include "engine/math/Color.h"

namespace RuzaduVaved::Utilities {

// The palette of the game's log lines.
class FlatUIColors {
 public:
  static constexpr engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
  }

  static constexpr engine::Color Turquoise = Rgb(26, 188, 156);
  static constexpr engine::Color Emerald = Rgb(46, 204, 113);
  static constexpr engine::Color PeterRiver = Rgb(52, 152, 219);
  static constexpr engine::Color Amethyst = Rgb(155, 89, 182);
  static constexpr engine::Color WetAsphalt = Rgb(52, 73, 94);
  static constexpr engine::Color GreenSea = Rgb(22, 160, 133);
  static constexpr engine::Color Nephritis = Rgb(39, 174, 96);
  static constexpr engine::Color BelizeHole = Rgb(41, 128, 185);
  static constexpr engine::Color Wisteria = Rgb(142, 68, 173);
  static constexpr engine::Color MidnightBlue = Rgb(44, 62, 80);
  static constexpr engine::Color SunFlower = Rgb(241, 196, 15);
  static constexpr engine::Color Carrot = Rgb(230, 126, 34);
  static constexpr engine::Color Alizarin = Rgb(231, 76, 60);
  static constexpr engine::Color Clouds = Rgb(236, 240, 241);
  static constexpr engine::Color Concrete = Rgb(149, 165, 166);
  static constexpr engine::Color Orange = Rgb(243, 156, 18);
  static constexpr engine::Color Pumpkin = Rgb(211, 84, 0);
  static constexpr engine::Color Pomegranate = Rgb(192, 57, 43);
  static constexpr engine::Color Silver = Rgb(189, 195, 199);
  static constexpr engine::Color Asbestos = Rgb(127, 140, 141);

  // A colour written with 0..255 channels brought to 0..1; alpha unchanged.
  static constexpr engine::Color MapColorToRgba01(engine::Color color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a};
  }
};

}  // namespace RuzaduVaved::Utilities
