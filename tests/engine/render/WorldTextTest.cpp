/*
 * Checks world text by rendered pixels, by layout bounds and through tweens. The drawing test
 * renders a small scene into a texture and samples the middle pixel after each change to the
 * label. The other tests need no camera: they read the bounds, geometry and text directly.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/Texture2D.h"
#include "engine/render/WorldText.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

namespace {

// A camera at z = -5 looking at a block glyph at the origin, over a green wall further back.
struct TextScene {
  Camera* camera;
  WorldText* text;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(64, 64);

  explicit TextScene(GameTestContext& ctx) {
    camera = ctx.Create("camera")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -5});
    camera->SetBackgroundColor(Color(0, 0, 1, 1));
    camera->SetTargetTexture(target);
    GameObject* wall = Primitives::CreateObject(PrimitiveType::Quad);
    wall->transform()->SetPosition({0, 0, 3});
    wall->transform()->SetLocalScale({0.5f, 0.5f, 1});
    auto green = std::make_shared<Material>("Unlit/Color", "green");
    green->SetColor(Color::green());
    wall->GetComponent<MeshRenderer>()->SetSharedMaterial(green);
    text = ctx.Create("label")->AddComponent<WorldText>();
    text->SetText("\u2588");  // a full block covers the middle of the picture
    text->SetFontSize(3.0f);
    text->SetColor(Color::red());
  }

  // Renders afresh on each call, so changes made to the scene since the last call show up.
  Color32 Centre() {
    RenderTexture* previous = RenderTexture::active();
    // ReadPixels takes from the active render texture, so the target must be active before the
    // read; the previous one is put back afterwards.
    RenderTexture::SetActive(target.get());
    camera->Render();
    Texture2D shot(64, 64);
    shot.ReadPixels(Rect(0, 0, 64, 64), 0, 0);
    RenderTexture::SetActive(previous);
    return shot.GetPixel32(32, 32);
  }
};

// Allows 3 steps per channel for blending and rounding, and leaves alpha uncompared.
void ExpectColor(Color32 got, Color32 want) {
  EXPECT_NEAR(got.r, want.r, 3);
  EXPECT_NEAR(got.g, want.g, 3);
  EXPECT_NEAR(got.b, want.b, 3);
}

}  // namespace

TEST(WorldText, DrawsInTheScenesTransparentPassWithItsColourAlphaAndTypewriter) {
  GameTestContext ctx;
  TextScene scene(ctx);
  ExpectColor(scene.Centre(), Color32(255, 0, 0, 255));  // over the wall that is further away
  scene.text->SetAlpha(0.5f);
  // Half red over the green wall leaves about 128 of each; the blue background would show if the
  // wall were not drawn first.
  ExpectColor(scene.Centre(), Color32(128, 128, 0, 255));
  scene.text->SetMaxVisibleCharacters(0);
  ExpectColor(scene.Centre(), Color32(0, 255, 0, 255));
  // -1 lifts the limit, whereas 0 hides every character.
  scene.text->SetMaxVisibleCharacters(-1);
  scene.text->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});  // the object's scale sizes it
  ExpectColor(scene.Centre(), Color32(0, 255, 0, 255));
  scene.text->transform()->SetLocalScale({1, 1, 1});
  scene.text->transform()->SetPosition({0, 0, 4});  // behind the wall now
  // The wall at z = 3 is now nearer to the camera, so depth testing must hide the label.
  ExpectColor(scene.Centre(), Color32(0, 255, 0, 255));
}

TEST(WorldText, LinesAlignAboutTheOriginAndTagsTakeNoRoom) {
  GameTestContext ctx;
  auto* text = ctx.Create("label")->AddComponent<WorldText>();
  text->SetText("1st \n Attempt");
  struct Case {
    WorldText::Alignment alignment;
    bool leftOfOrigin, rightOfOrigin;
  };
  for (Case c : {Case{WorldText::Alignment::Left, false, true}, Case{WorldText::Alignment::Center, true, true},
                 Case{WorldText::Alignment::Right, true, false}}) {
    text->SetAlignment(c.alignment);
    Bounds b = text->localBounds();
    // The 0.1 margin keeps small glyph side bearings from counting as crossing the origin.
    EXPECT_EQ(b.min().x < -0.1f, c.leftOfOrigin);
    EXPECT_EQ(b.max().x > 0.1f, c.rightOfOrigin);
    EXPECT_LT(b.min().y, -0.5f);  // two lines centred on the origin
    EXPECT_GT(b.max().y, 0.5f);
  }
  text->SetText("AB");
  Bounds plain = text->localBounds();
  text->SetText("<b>A</b><color=#ff0000>B</color>");
  EXPECT_EQ(text->characterCount(), 2);
  EXPECT_EQ(text->localBounds().size(), plain.size());
  // Each quad takes 6 indices, so the tags add no geometry.
  EXPECT_EQ(text->Geometry()->indices.size(), 12u);  // two quads
}

TEST(WorldText, TypeTextWritesItInOverTimeAndFadeAndColourTween) {
  GameTestContext ctx;
  auto* text = ctx.Create("label")->AddComponent<WorldText>();
  Tweens::TypeText(text, "--- 9.25Ft", 0.5f).SetEase(Ease::Linear).SetDelay(0.1f);
  // 7 frames make 0.35 s; less the delay that is 0.25 of 0.5 s, so 5 of the 10 characters show.
  ctx.Frames(7, 0.05f);  // 0.1 s of delay, then half the text
  EXPECT_EQ(text->text(), "--- 9");
  ctx.Frames(5, 0.05f);
  EXPECT_EQ(text->text(), "--- 9.25Ft");
  Tweens::TextFade(text, 0.0f, 0.5f).SetEase(Ease::Linear);
  Tweens::TextColor(text, Color(0, 0, 1, 0), 1.0f).SetEase(Ease::Linear);
  ctx.Frames(5, 0.05f);
  // A quarter of the one-second tween has passed, taking red from 1 to 0.75. The fade running
  // alongside must not disturb it.
  EXPECT_NEAR(text->color().r, 0.75f, 1e-4f);
  // Both tweens are still unfinished here, so the next frames would log an error if they kept
  // using the destroyed label.
  Object::Destroy(text->gameObject());
  ctx.Frames(2);  // the tweens die with it
  EXPECT_TRUE(ctx.log().Messages(LogLevel::Error).empty());
}
