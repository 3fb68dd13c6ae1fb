/*
 * Renders small scenes on the null backend into a 64 by 64 texture and checks single pixels of the
 * result. CaptureScene supplies the camera, the target, the light and a blue background; its
 * Capture renders once and copies the target into a new texture. The tests add meshes, materials,
 * overlay cameras or canvas renderers and compare pixels inside and outside the expected shapes.
 * Canvas renderers are registered by address from the stack, so each one is removed before its
 * test ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter2D.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {
// A camera at z = -5 looking at the origin, drawing into a 64x64 texture.
struct CaptureScene {
  // Created through the test context, as the light is; only the target texture is held by this
  // struct.
  Camera* camera;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(64, 64);

  explicit CaptureScene(GameTestContext& ctx) {
    camera = ctx.Create("Selfie Camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -5});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    // Pure blue, so that any pixel nothing was drawn on can be told from the red, white and green
    // shapes.
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    camera->SetTargetTexture(target);
    RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    Light* sun = ctx.Create("Sun")->AddComponent<Light>();
    sun->transform()->SetForward({0, 0, 1});  // from behind the camera onto the cube's face
  }

  // What the selfie capture does: render into the target and read it into a new texture.
  std::shared_ptr<Texture2D> Capture() {
    // The active texture is global state: ReadPixels takes its pixels from it, so the target has
    // to be active while reading and the earlier one is put back afterwards.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::SetActive(target.get());
    camera->Render();
    auto shot = std::make_shared<Texture2D>(target->width(), target->height());
    shot->ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    shot->Apply();
    RenderTexture::SetActive(previous);
    return shot;
  }
};

// Allows a few steps of rounding per channel and leaves alpha unchecked.
void ExpectColor(Color32 got, Color32 want, int tolerance = 3) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}
}  // namespace

TEST(Capture, TheNullBackendRasterisesACameraIntoATexture) {
  GameTestContext ctx;
  CaptureScene scene(ctx);
  GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
  auto red = std::make_shared<Material>("Standard", "red");
  red->SetColor(Color(1, 0, 0, 1));
  cube->GetComponent<MeshRenderer>()->SetSharedMaterial(red);

  auto shot = scene.Capture();
  // Lit face straight on: ambient 0.2 plus the full light, clamped.
  ExpectColor(shot->GetPixel32(32, 32), Color32(255, 0, 0, 255));
  // Close to the corner and far outside the cube, so the clear colour shows.
  ExpectColor(shot->GetPixel32(2, 2), Color32(0, 0, 255, 255));
  // The cube spans 1 unit at 5 units from a 60-degree camera: about 0.6 / 2 * 64 pixels either side.
  float half = 0.5f / (4.5f * std::tan(30.0f * Mathf::Deg2Rad)) * 32.0f;
  // The front face is 4.5 units away, so half is about 6.2 and is cut to 6. Two pixels inside the
  // edge is x = 36, still red; two outside is x = 40, already background.
  ExpectColor(shot->GetPixel32(32 + static_cast<int>(half) - 2, 32), Color32(255, 0, 0, 255));
  ExpectColor(shot->GetPixel32(32 + static_cast<int>(half) + 2, 32), Color32(0, 0, 255, 255));

  // Turned away from the light, only the ambient part is left.
  RenderSettings::ActiveSun()->transform()->SetForward({0, 0, -1});
  shot = scene.Capture();
  // Ambient 0.2 of a full red channel is 0.2 * 255 = 51.
  ExpectColor(shot->GetPixel32(32, 32), Color32(51, 0, 0, 255));

  // Off the camera's culling layers the cube is not drawn.
  cube->SetLayer(5);
  // Every layer but number 5, the one the cube has just been moved to.
  scene.camera->SetCullingMask(~(1 << 5));
  shot = scene.Capture();
  ExpectColor(shot->GetPixel32(32, 32), Color32(0, 0, 255, 255));
}

TEST(Capture, ATransparentTintBlendsAndOverlayCamerasAndCanvasesDrawOnTop) {
  GameTestContext ctx;
  CaptureScene scene(ctx);
  GameObject* quad = Primitives::CreateObject(PrimitiveType::Quad);
  quad->transform()->SetLocalScale({3, 3, 1});
  auto glass = std::make_shared<Material>("Unlit/Color", "glass");
  glass->SetColor(Color(1, 1, 1, 0.5f));
  quad->GetComponent<MeshRenderer>()->SetSharedMaterial(glass);

  // Draws a green square for one chosen camera and counts the screen overlay passes.
  struct Canvas : CanvasRenderer {
    Camera* camera = nullptr;
    int overlays = 0;
    void RenderForCamera(Camera& c, Painter2D& painter) override {
      // The renderer is called for the base camera as well; without this test the square would not
      // show that the overlay camera was drawn.
      if (&c != camera) return;
      painter.DrawQuad(Rect(0, 0, 8, 8), Color::green());
    }
    void RenderOverlay(Painter2D&) override { ++overlays; }
  } canvas;
  Camera* ui = ctx.Create("UI Camera")->AddComponent<Camera>();
  ui->SetRenderType(CameraRenderType::Overlay);
  // Draws no scene objects, so whatever this camera adds comes from the canvas.
  ui->SetCullingMask(0);
  canvas.camera = ui;
  scene.camera->AddOverlayCamera(ui);
  RenderSystem::Get().AddCanvasRenderer(&canvas);

  auto shot = scene.Capture();
  // White at half opacity over blue: red and green become about 128, blue stays at 255.
  ExpectColor(shot->GetPixel32(32, 32), Color32(128, 128, 255, 255));
  ExpectColor(shot->GetPixel32(4, 4), Color32(0, 255, 0, 255));
  // Outside both shapes: the square ends at pixel 8, and the quad, 1.5 units to each side at
  // distance 5, starts near pixel 15.
  ExpectColor(shot->GetPixel32(12, 12), Color32(0, 0, 255, 255));
  // The null backend draws no ordinary frames.
  ctx.Frames(2);
  EXPECT_EQ(canvas.overlays, 0);
  // The canvas is a local variable, so it must be unregistered before it goes out of scope.
  RenderSystem::Get().RemoveCanvasRenderer(&canvas);
}

TEST(Capture, BlendShapesChangeWhatIsDrawn) {
  GameTestContext ctx;
  CaptureScene scene(ctx);
  auto mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
  // One offset per vertex: at full weight the whole quad slides 1.5 units to the right without
  // changing its shape.
  std::vector<Vector3> right(mesh->vertexCount(), Vector3(1.5f, 0, 0));
  mesh->AddBlendShapeFrame("Slide", 100, right);
  auto* smr = ctx.Create("body")->AddComponent<SkinnedMeshRenderer>();
  smr->SetSharedMesh(mesh);
  auto white = std::make_shared<Material>("Unlit/Color");
  smr->SetSharedMaterial(white);
  ExpectColor(scene.Capture()->GetPixel32(32, 32), Color32(255, 255, 255, 255));
  smr->SetBlendShapeWeight(0, 100);
  auto shot = scene.Capture();
  ExpectColor(shot->GetPixel32(32, 32), Color32(0, 0, 255, 255));
  // At distance 5, 1.5 units are about 16.6 pixels and the quad is about 5.5 pixels to each side.
  // It now covers roughly x = 43 to 54, so pixel 50 is white and the centre is empty.
  ExpectColor(shot->GetPixel32(32 + 18, 32), Color32(255, 255, 255, 255));
  // Bent back: the renderer's buffer is refreshed in place, positions and all.
  smr->SetBlendShapeWeight(0, 0);
  shot = scene.Capture();
  ExpectColor(shot->GetPixel32(32, 32), Color32(255, 255, 255, 255));
  ExpectColor(shot->GetPixel32(32 + 18, 32), Color32(0, 0, 255, 255));
}

TEST(Capture, TheCpuPainterDrawsClippedQuadsAndText) {
  GameTestContext ctx;
  CaptureScene scene(ctx);
  struct Canvas : CanvasRenderer {
    float width = 0.0f;
    void RenderForCamera(Camera&, Painter2D& painter) override {
      painter.PushClipRect(Rect(0, 0, 32, 64));
      painter.PushClipRect(Rect(16, 0, 64, 8));  // nested: 16..32 x 0..8 is left
      painter.DrawQuad(Rect(0, 0, 64, 64), Color::red());
      // Both clips must be popped before the text is drawn: at y = 40 it lies outside the inner
      // one and would be cut away.
      painter.PopClipRect();
      painter.PopClipRect();
      TextStyle style;
      style.size = 20;
      style.color = Color::white();
      width = painter.DrawText("II", {4, 40}, style);
    }
    void RenderOverlay(Painter2D&) override {}
  } canvas;
  RenderSystem::Get().AddCanvasRenderer(&canvas);
  auto shot = scene.Capture();
  RenderSystem::Get().RemoveCanvasRenderer(&canvas);
  // Inside the nested clip. The next three points each leave it on one side: x = 10 to the left, x
  // = 40 to the right and y = 12 above.
  ExpectColor(shot->GetPixel32(20, 4), Color32(255, 0, 0, 255));
  ExpectColor(shot->GetPixel32(10, 4), Color32(0, 0, 255, 255));
  ExpectColor(shot->GetPixel32(40, 4), Color32(0, 0, 255, 255));
  ExpectColor(shot->GetPixel32(20, 12), Color32(0, 0, 255, 255));
  // Two upright strokes of white between the baseline and the cap height; the advance matches
  // what Font measures without drawing.
  TextStyle style;
  style.size = 20;
  EXPECT_FLOAT_EQ(canvas.width, Font::MeasureWidth("II", style));
  // Counts the strokes along one pixel row by counting changes from background to white.
  int runs = 0;
  bool inside = false;
  for (int x = 0; x < 64; ++x) {
    // Blue alone is not enough, as the background has full blue too; red tells white from it.
    bool white = shot->GetPixel32(x, 46).b > 200 && shot->GetPixel32(x, 46).r > 200;
    if (white && !inside) ++runs;
    inside = white;
  }
  EXPECT_EQ(runs, 2);
  ExpectColor(shot->GetPixel32(30, 20), Color32(0, 0, 255, 255));
}
