#include "core/utilities/ColorHSV.h"

#include <gtest/gtest.h>

#include "core/utilities/ColorExtensions.h"
#include "core/utilities/FlatUIColors.h"
#include "engine/math/Color32.h"

namespace {

using RuzaduVaved::Utilities::ColorHSV;
using RuzaduVaved::Utilities::FlatUIColors;

TEST(ColorHSV, ConstructionClampsAndScales) {
  ColorHSV f(1.5f, -0.5f, 0.5f);
  EXPECT_EQ(f.h, 1.0f);
  EXPECT_EQ(f.s, 0.0f);
  EXPECT_EQ(f.v, 0.5f);
  EXPECT_EQ(f.a, 1.0f);
  ColorHSV i(255, 510, 0, 51);
  EXPECT_EQ(i.h, 1.0f);
  EXPECT_EQ(i.s, 1.0f);
  EXPECT_EQ(i.a, 0.2f);
}

TEST(ColorHSV, ConvertsBothWays) {
  ColorHSV red(engine::Color(1, 0, 0, 0.5f));
  EXPECT_EQ(red.h, 0.0f);
  EXPECT_EQ(red.s, 1.0f);
  EXPECT_EQ(red.v, 1.0f);
  EXPECT_EQ(red.a, 0.5f);
  EXPECT_EQ(ColorHSV(1.0f / 3.0f, 1.0f, 1.0f).ToColor(), engine::Color(0, 1, 0, 1));
  engine::Color t = FlatUIColors::Turquoise;
  EXPECT_EQ(ColorHSV(t).ToColor(), t);
}

TEST(ColorHSV, LerpTakesTheShorterWayRoundAndHasFullAlpha) {
  ColorHSV mid = ColorHSV::Lerp(ColorHSV(0.9f, 0.2f, 0.4f, 0.3f), ColorHSV(0.1f, 0.6f, 0.8f, 0.3f), 0.5f);
  EXPECT_NEAR(mid.h, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(mid.s, 0.4f);
  EXPECT_FLOAT_EQ(mid.v, 0.6f);
  EXPECT_EQ(mid.a, 1.0f);
  EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.1f, 1.0f, 1.0f), ColorHSV(0.9f, 1.0f, 1.0f), 0.25f).h, 0.05f, 1e-6f);
  EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.2f, 1.0f, 1.0f), ColorHSV(0.4f, 1.0f, 1.0f), 2.0f).h, 0.4f, 1e-6f);
  EXPECT_NEAR(ColorHSV::Lerp(engine::Color(1, 0, 0), engine::Color(0, 0, 1), 0.5f).h, 5.0f / 6.0f, 1e-6f);
}

TEST(FlatUIColors, PaletteChannels) {
  const struct {
    engine::Color color;
    int r, g, b;
  } cases[] = {{FlatUIColors::Turquoise, 26, 188, 156}, {FlatUIColors::PeterRiver, 52, 152, 219},
               {FlatUIColors::Pumpkin, 211, 84, 0},     {FlatUIColors::Asbestos, 127, 140, 141}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Color32(c.color), engine::Color32(static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                                        static_cast<std::uint8_t>(c.b), 255));
  }
  EXPECT_EQ(FlatUIColors::MapColorToRgba01(engine::Color(255, 51, 0, 0.5f)), engine::Color(1, 0.2f, 0, 0.5f));
  EXPECT_EQ(RuzaduVaved::ColorExtensions::ChangeAlpha(engine::Color(1, 0, 0, 1), 0.25f), engine::Color(1, 0, 0, 0.25f));
}

}  // namespace
