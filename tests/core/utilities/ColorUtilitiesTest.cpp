/*
 * Checks the colour helpers and the drag threshold that follows the screen density. Colours are
 * tested first as plain values, in conversion to and from HSV and in blending, and then through
 * the components that carry them: graphics, sprite renderers and mesh filters. The threshold tests
 * create the event system and the adapting component on one object, because the component looks
 * for its event system there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/utilities/AdaptingDragThreshold.h"
#include "core/utilities/ColorExtensions.h"
#include "core/utilities/ColorHSV.h"
#include "core/utilities/ComponentExtensions.h"
#include "core/utilities/FlatUIColors.h"
#include "core/utilities/GraphicExtensions.h"
#include "core/utilities/MeshFilterExtensions.h"
#include "core/utilities/SpriteRendererExtensions.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameTestContext.h"

namespace {

using engine::Color;
using RuzaduVaved::Utilities::ColorHSV;
using RuzaduVaved::Utilities::FlatUIColors;

// Allows for the rounding of a trip through HSV, channel by channel.
void ExpectNear(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorHSV, ConstructionClampsAndScales) {
  // The float constructor clamps to 0..1 and takes full alpha when none is given.
  ColorHSV f(1.5f, -0.5f, 0.5f);
  EXPECT_EQ(f.h, 1.0f);
  EXPECT_EQ(f.s, 0.0f);
  EXPECT_EQ(f.v, 0.5f);
  EXPECT_EQ(f.a, 1.0f);
  // The integer constructor divides by 255 before it clamps: 510 / 255 = 2 becomes 1, and 51 / 255
  // is 0.2.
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
  // Hue runs once round the colour circle from 0 to 1, so a third of the way is green.
  EXPECT_EQ(ColorHSV(1.0f / 3.0f, 1.0f, 1.0f).ToColor(), engine::Color(0, 1, 0, 1));
  engine::Color t = FlatUIColors::Turquoise;
  EXPECT_EQ(ColorHSV(t).ToColor(), t);
}

TEST(ColorHSV, LerpTakesTheShorterWayRoundAndHasFullAlpha) {
  // From 0.9 to 0.1 the short way is 0.2 long and crosses the point where 1 meets 0, which is the
  // middle. Alpha comes out as 1 although both ends have 0.3.
  ColorHSV mid = ColorHSV::Lerp(ColorHSV(0.9f, 0.2f, 0.4f, 0.3f), ColorHSV(0.1f, 0.6f, 0.8f, 0.3f), 0.5f);
  EXPECT_NEAR(mid.h, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(mid.s, 0.4f);
  EXPECT_FLOAT_EQ(mid.v, 0.6f);
  EXPECT_EQ(mid.a, 1.0f);
  // The short way leads down from 0.1 to -0.1, and a quarter of that is 0.05.
  EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.1f, 1.0f, 1.0f), ColorHSV(0.9f, 1.0f, 1.0f), 0.25f).h, 0.05f, 1e-6f);
  // A factor above 1 is clamped, so the blend stops at the end colour.
  EXPECT_NEAR(ColorHSV::Lerp(ColorHSV(0.2f, 1.0f, 1.0f), ColorHSV(0.4f, 1.0f, 1.0f), 2.0f).h, 0.4f, 1e-6f);
  // Red has hue 0 and blue 2/3. Going down is shorter, by 1/3, and half of that ends at -1/6,
  // which wraps to 5/6.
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
  // Only the colour channels are divided by 255 (51 becomes 0.2); alpha is taken as already lying
  // in 0..1.
  EXPECT_EQ(FlatUIColors::MapColorToRgba01(engine::Color(255, 51, 0, 0.5f)), engine::Color(1, 0.2f, 0, 0.5f));
  EXPECT_EQ(RuzaduVaved::ColorExtensions::ChangeAlpha(engine::Color(1, 0, 0, 1), 0.25f), engine::Color(1, 0, 0, 0.25f));
}

// The same operations on a UI graphic and on a sprite renderer.
TEST(ColorExtensions, AlphaValueAndSaturationOfGraphicsAndSprites) {
  duz::test::GameTestContext ctx;
  auto* graphic = ctx.Create("graphic")->AddComponent<engine::Graphic>();
  auto* sprite = ctx.Create("sprite")->AddComponent<engine::SpriteRenderer>();
  using G = RuzaduVaved::GraphicExtensions;
  using S = RuzaduVaved::SpriteRendererExtensions;
  const Color start(1.0f, 0.5f, 0.5f, 0.8f);  // h 0, s 0.5, v 1
  const struct {
    const char* what;
    // Plain function pointers let one row run the same operation on both kinds of component and
    // compare both with one expected colour.
    void (*onGraphic)(engine::Graphic*, float);
    void (*onSprite)(engine::SpriteRenderer*, float);
    float value;
    Color expected;
  } cases[] = {
      {"alpha", G::SetAlpha, S::SetAlpha, 0.25f, {1.0f, 0.5f, 0.5f, 0.25f}},
      {"value", G::SetColorV, S::SetColorV, 0.5f, {0.5f, 0.25f, 0.25f, 0.8f}},
      {"value above 1", G::SetColorV, S::SetColorV, 2.0f, {2.0f, 1.0f, 1.0f, 0.8f}},
      {"saturation", G::SetColorS, S::SetColorS, 1.0f, {1.0f, 0.0f, 0.0f, 0.8f}},
      {"no saturation", G::SetColorS, S::SetColorS, 0.0f, {1.0f, 1.0f, 1.0f, 0.8f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both colours are set back for each row, so no row depends on the one before.
    graphic->SetColor(start);
    sprite->SetColor(start);
    c.onGraphic(graphic, c.value);
    c.onSprite(sprite, c.value);
    ExpectNear(graphic->color(), c.expected);
    ExpectNear(sprite->color(), c.expected);
  }
}

TEST(ColorExtensions, MeshColoursAreTheFiltersOwnMesh) {
  duz::test::GameTestContext ctx;
  auto shared = std::make_shared<engine::Mesh>();
  // The mesh needs vertices because colours are stored per vertex; three vertices give the three
  // equal colours expected below.
  shared->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  auto* filter = ctx.Create("mesh")->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(shared);
  EXPECT_EQ(RuzaduVaved::MeshFilterExtensions::GetMeshColor(filter), Color::white()) << "no vertex colours";

  using RuzaduVaved::ComponentExtensions;
  ComponentExtensions::ChangeMeshColor(filter, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(filter->mesh()->colors(), std::vector<Color>(3, Color(0.1f, 0.2f, 0.3f, 0.4f)));
  EXPECT_TRUE(shared->colors().empty()) << "the shared mesh is left alone";
  ComponentExtensions::ChangeMeshColor(filter, engine::Color32(255, 0, 51, 255));
  EXPECT_EQ(RuzaduVaved::MeshFilterExtensions::GetMeshColor(filter), Color(1, 0, 0.2f, 1));
  // The number is read as red, green, blue, alpha from the highest byte down, so 0x80 gives an
  // alpha of 128 / 255.
  ComponentExtensions::ChangeMeshColor(filter, 0xFF000080u);
  EXPECT_EQ(filter->mesh()->colors().back(), Color(1, 0, 0, 128.0f / 255.0f));

  // Without a mesh, or without a filter, nothing changes.
  auto* empty = ctx.Create("empty")->AddComponent<engine::MeshFilter>();
  ComponentExtensions::ChangeMeshColor(empty, Color::black());
  EXPECT_EQ(RuzaduVaved::MeshFilterExtensions::GetMeshColor(empty), Color::white());
  ComponentExtensions::ChangeMeshColor(ctx.Create("bare")->transform(), Color::black());
}

TEST(AdaptingDragThreshold, ScalesTheEventSystemsThresholdWithTheDensity) {
  duz::test::GameTestContext ctx;
  using RuzaduVaved::Utilities::AdaptingDragThreshold;
  // Set before the component is added, because the threshold is computed on creation: 8 * 440 /
  // 100 = 35.2, which rounds to 35.
  engine::Screen::SetDpi(440);
  engine::GameObject* go = ctx.Create("events");
  auto* events = go->AddComponent<engine::EventSystem>();
  auto* adapting = go->AddComponent<AdaptingDragThreshold>();
  EXPECT_EQ(adapting->dispatcher.get(), events);
  EXPECT_EQ(events->pixelDragThreshold(), 35) << "8 pixels at 100 dpi, on creation";

  const struct {
    float pixelDrag, dpi;
    int expected;
  } cases[] = {{8, 100, 8}, {2.5f, 100, 2}, {3.5f, 100, 4}, {8, 1, 0}, {8, 160, 13}};
  for (const auto& c : cases) {
    adapting->referencePixelDrag = c.pixelDrag;
    adapting->UpdatePixelDrag(c.dpi);
    EXPECT_EQ(events->pixelDragThreshold(), c.expected) << c.pixelDrag << " at " << c.dpi;
  }
  // A reference density of zero cannot be divided by, so the update leaves the threshold of the
  // last case in place.
  adapting->referenceDPI = 0;
  adapting->UpdatePixelDrag(440);
  EXPECT_EQ(events->pixelDragThreshold(), 13) << "kept";
}

TEST(AdaptingDragThreshold, WithoutAnEventSystemItSaysSoAndWaitsOrStaysQuietWhenNotRunOnCreate) {
  duz::test::GameTestContext ctx;
  using RuzaduVaved::Utilities::AdaptingDragThreshold;
  ctx.Create("alone")->AddComponent<AdaptingDragThreshold>();
  EXPECT_TRUE(ctx.log().Has(
      "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script"));

  engine::GameObject* go = ctx.Create("events");
  // The object is inactive while its components are added, which leaves time to clear runOnCreate
  // before SetActive brings them to life.
  go->SetActive(false);
  auto* events = go->AddComponent<engine::EventSystem>();
  auto* adapting = go->AddComponent<AdaptingDragThreshold>();
  adapting->runOnCreate = false;
  int before = events->pixelDragThreshold();
  go->SetActive(true);
  EXPECT_EQ(events->pixelDragThreshold(), before);
  // The event system is still looked up; only the change of the threshold is left out.
  EXPECT_EQ(adapting->dispatcher.get(), events);
}

}  // namespace
