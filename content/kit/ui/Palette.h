/*
 * Gathers the interface and world colours as compile-time constants, so code names a role and not
 * a shade. A colour either points at an entry of the flat table or is built from 0 to 255 channels
 * by Rgb. Several roles share one table entry: a change in the table moves them together, while a
 * change to one constant here moves that role alone.
 */
#pragma once

#include "core/utilities/FlatUIColors.h"
#include "engine/math/Color.h"

namespace content::kit {

namespace palette_detail {
// Maps 255 to 1.0, so 24 becomes about 0.094; values outside 0 to 255 are not clamped. It has to
// stand outside Palette: a class's own static functions cannot be called in the constant
// initialisers of its static members, as their bodies count as defined only once the class is
// complete.
constexpr engine::Color Rgb(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}
}  // namespace palette_detail

// The game's colours: bright, saturated and few. The flat UI table of the game's utilities is
// the base; the rest are the kit's own.
class Palette {
  using Flat = RuzaduVaved::Utilities::FlatUIColors;

 public:
  // Buttons and highlights.
  static constexpr engine::Color Primary = Flat::PeterRiver;
  // The dark partners are entries of their own, not computed from the lighter colour, so a new
  // Primary needs its PrimaryDark chosen by hand. The same goes for the pairs below.
  static constexpr engine::Color PrimaryDark = Flat::BelizeHole;
  static constexpr engine::Color Accent = Flat::Carrot;
  static constexpr engine::Color AccentDark = Flat::Pumpkin;
  static constexpr engine::Color Positive = Flat::Emerald;
  static constexpr engine::Color PositiveDark = Flat::Nephritis;
  static constexpr engine::Color Negative = Flat::Alizarin;
  static constexpr engine::Color NegativeDark = Flat::Pomegranate;
  static constexpr engine::Color Special = Flat::Amethyst;  // VIP and rewarded offers
  static constexpr engine::Color SpecialDark = Flat::Wisteria;
  static constexpr engine::Color Gold = Flat::SunFlower;  // coins, stars, trophies
  static constexpr engine::Color GoldDark = Flat::Orange;
  static constexpr engine::Color Disabled = Flat::Concrete;

  // Surfaces and text.
  static constexpr engine::Color Background = palette_detail::Rgb(24, 36, 64);
  static constexpr engine::Color BackgroundLight = Flat::WetAsphalt;
  static constexpr engine::Color Panel = palette_detail::Rgb(255, 255, 255);
  static constexpr engine::Color PanelMuted = Flat::Clouds;
  static constexpr engine::Color PanelDark = Flat::MidnightBlue;
  // The same entry as PanelDark, so text on a dark panel needs TextLight to be seen.
  static constexpr engine::Color Text = Flat::MidnightBlue;
  static constexpr engine::Color TextMuted = Flat::Asbestos;
  static constexpr engine::Color TextLight = palette_detail::Rgb(255, 255, 255);
  static constexpr engine::Color Outline = palette_detail::Rgb(20, 28, 48);
  // Alpha 90 of 255 is about 0.35, so what lies beneath still shows through.
  static constexpr engine::Color Shadow = palette_detail::Rgb(0, 0, 0, 90);
  // Denser than Shadow: alpha 170 of 255 is about 0.67.
  static constexpr engine::Color Dim = palette_detail::Rgb(8, 12, 24, 170);  // behind popups

  // Stat bars of the career: one colour per stat.
  static constexpr engine::Color StatFame = Flat::SunFlower;
  // The same table entry as Negative, though a full health bar is no warning; a new Negative here
  // would leave this bar unchanged.
  static constexpr engine::Color StatHealth = Flat::Alizarin;
  static constexpr engine::Color StatSkill = Flat::PeterRiver;
  static constexpr engine::Color StatFans = Flat::Amethyst;
  static constexpr engine::Color StatHappiness = Flat::Emerald;

  // The world: field, sky and the ball.
  static constexpr engine::Color Grass = palette_detail::Rgb(76, 160, 72);
  static constexpr engine::Color GrassDark = palette_detail::Rgb(58, 134, 58);
  static constexpr engine::Color FieldLine = palette_detail::Rgb(250, 250, 245);
  static constexpr engine::Color SkyTop = palette_detail::Rgb(70, 140, 230);
  static constexpr engine::Color SkyHorizon = palette_detail::Rgb(190, 225, 250);
  static constexpr engine::Color Ground = palette_detail::Rgb(120, 150, 110);
  static constexpr engine::Color Leather = palette_detail::Rgb(140, 72, 36);
  static constexpr engine::Color SkinLight = palette_detail::Rgb(246, 206, 170);
  static constexpr engine::Color SkinMedium = palette_detail::Rgb(204, 146, 100);
  static constexpr engine::Color SkinDark = palette_detail::Rgb(124, 80, 52);
};

}  // namespace content::kit
