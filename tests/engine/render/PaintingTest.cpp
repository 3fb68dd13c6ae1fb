#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ChangeCounter.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintBrush.h"
#include "engine/render/PaintableTexture.h"
#include "engine/render/Primitives.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
// A 2x2 quad facing a camera 5 units away, with a 100x100 white paint texture and a counter.
struct PaintScene {
  GameObject* quad;
  PaintableTexture* paintable;
  ChangeCounter* counter;
  PaintBrush* brush;
  Camera* camera;

  explicit PaintScene(GameTestContext& ctx) {
    Screen::SetSize(540, 960);
    quad = Primitives::CreateObject(PrimitiveType::Quad);
    quad->transform()->SetLocalScale({2, 2, 1});
    paintable = quad->AddComponent<PaintableTexture>();
    paintable->width = paintable->height = 100;
    counter = quad->AddComponent<ChangeCounter>();
    counter->SetPaintable(paintable);
    brush = ctx.Create("Brush")->AddComponent<PaintBrush>();
    brush->color = Color::red();
    camera = ctx.Create("Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -5});
  }
};
}  // namespace

TEST(Painting, TheCounterFallsAsTheBrushPaintsAndStaysOnRepaint) {
  GameTestContext ctx;
  PaintScene s(ctx);
  EXPECT_EQ(s.counter->total(), 100 * 100);
  EXPECT_EQ(s.counter->count(), 100 * 100);
  EXPECT_FLOAT_EQ(s.counter->ratio(), 1.0f);
  // The paint texture is this object's own, on its own material copy.
  auto* renderer = s.quad->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), s.paintable->texture());
  EXPECT_EQ(Primitives::DefaultMaterial()->mainTexture(), nullptr);

  s.brush->radius = 0.1f;  // a tenth of the texture: a disc of about pi * 10^2 pixels
  s.brush->PaintAtUV(*s.paintable, {0.5f, 0.5f});
  float afterOne = s.counter->ratio();
  EXPECT_NEAR(1.0f - afterOne, Mathf::PI * 100.0f / 10000.0f, 0.004f);
  EXPECT_EQ(s.paintable->texture()->GetPixel32(50, 50), Color32(255, 0, 0, 255));
  s.brush->PaintAtUV(*s.paintable, {0.5f, 0.5f});
  EXPECT_FLOAT_EQ(s.counter->ratio(), afterOne);
  s.brush->PaintAtUV(*s.paintable, {0.2f, 0.2f});
  EXPECT_LT(s.counter->ratio(), afterOne);

  // Painting back the start colour counts as unchanged again; filling changes everything.
  s.brush->color = Color::white();
  s.brush->radius = 0.5f;
  s.brush->PaintAtUV(*s.paintable, {0.5f, 0.5f});
  s.brush->PaintAtUV(*s.paintable, {0.2f, 0.2f});
  EXPECT_FLOAT_EQ(s.counter->ratio(), 1.0f);
  s.paintable->Fill(Color::red());
  EXPECT_EQ(s.counter->count(), 0);
  s.counter->Reset();
  EXPECT_EQ(s.counter->count(), s.counter->total());
}

TEST(Painting, AScreenPointPaintsWhereTheCameraSeesTheSurface) {
  GameTestContext ctx;
  PaintScene s(ctx);
  // A world point on the quad a quarter of the way in from its bottom-left corner.
  Vector3 target{-0.5f, -0.5f, 0.0f};
  Vector3 screen = s.camera->WorldToScreenPoint(target);
  MeshHit hit;
  ASSERT_TRUE(MeshRaycast::Raycast(s.camera->ScreenPointToRay(screen), *s.quad->GetComponent<MeshRenderer>(), hit));
  EXPECT_NEAR(hit.uv.x, 0.25f, 1e-3f);
  EXPECT_NEAR(hit.uv.y, 0.25f, 1e-3f);
  EXPECT_NEAR(hit.point.x, target.x, 1e-3f);
  EXPECT_NEAR(hit.point.y, target.y, 1e-3f);
  EXPECT_EQ(hit.normal, Vector3::back());
  EXPECT_NEAR(hit.uvPerWorldUnit, 0.5f, 1e-3f);  // 2 world units span the texture

  s.brush->radius = 0.2f;  // world units: 0.1 of the texture
  ASSERT_TRUE(s.brush->PaintAtScreenPoint(*s.camera, {screen.x, screen.y}));
  const Texture2D& tex = *s.paintable->texture();
  EXPECT_EQ(tex.GetPixel32(25, 25), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex.GetPixel32(25, 33), Color32(255, 0, 0, 255));
  EXPECT_EQ(tex.GetPixel32(25, 37), Color32(255, 255, 255, 255));
  EXPECT_EQ(tex.GetPixel32(75, 75), Color32(255, 255, 255, 255));
  EXPECT_LT(s.counter->ratio(), 1.0f);

  // Off the quad nothing is painted.
  Vector3 off = s.camera->WorldToScreenPoint({3, 0, 0});
  EXPECT_FALSE(s.brush->PaintAtScreenPoint(*s.camera, {off.x, off.y}));
}

TEST(Painting, AMaskLimitsWhatCounts) {
  GameTestContext ctx;
  PaintScene s(ctx);
  auto mask = std::make_shared<Texture2D>(10, 10);
  mask->Fill(Color::clear());
  for (int x = 0; x < 10; ++x) mask->SetPixel(x, 9, Color::white());  // the top tenth
  s.counter->SetMask(mask);
  EXPECT_EQ(s.counter->total(), 100 * 10);
  s.brush->radius = 0.05f;
  s.brush->PaintAtUV(*s.paintable, {0.5f, 0.2f});  // outside the mask
  EXPECT_EQ(s.counter->count(), s.counter->total());
  s.brush->PaintAtUV(*s.paintable, {0.5f, 0.95f});
  EXPECT_LT(s.counter->count(), s.counter->total());

  ChangeCounter* empty = ctx.Create("none")->AddComponent<ChangeCounter>();
  EXPECT_EQ(empty->total(), 0);
  EXPECT_TRUE(std::isnan(empty->ratio()));
}
