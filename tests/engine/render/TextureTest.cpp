/*
 * Checks texture pixels through file storage, addressing and block access, then the numbers a
 * sprite derives from its rectangle. Row 0 is the bottom row throughout.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/support/GameTestContext.h"

using namespace engine;
using duz::test::GameTestContext;

TEST(Texture2D, PixelsSurviveAPngRoundTripBottomRowFirst) {
  GameTestContext ctx;
  Texture2D tex(3, 2);
  tex.Fill(Color::blue());
  tex.SetPixel(0, 0, Color::red());      // bottom-left
  tex.SetPixel(2, 1, Color(0, 1, 0, 0.5f));  // top-right
  std::string path = ctx.TempDir() + "/t.png";
  ASSERT_TRUE(tex.SavePng(path));
  auto loaded = Texture2D::LoadFromFile(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name(), "t");
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_EQ(loaded->height(), 2);
  EXPECT_EQ(loaded->GetPixels32(), tex.GetPixels32());
  // Half alpha is 127.5 of 255 and is stored rounded up to 128.
  EXPECT_EQ(loaded->GetPixel32(2, 1), Color32(0, 255, 0, 128));
  // PNG rows run top-down: the first stored row is the texture's top row.
  EXPECT_FALSE(Texture2D::LoadFromFile(ctx.TempDir() + "/missing.png"));
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(ctx.TempDir() + "/bad.png") << "not a png";
  EXPECT_FALSE(Texture2D::LoadFromFile(ctx.TempDir() + "/bad.png"));
}

TEST(Texture2D, PixelAccessWrapsAndChecksCounts) {
  GameTestContext ctx;
  Texture2D tex(4, 4);
  tex.SetPixel(3, 0, Color::red());
  // On a 4-pixel side, -1 wraps to 3 and 4 wraps to 0; clamping below turns 9 into 3 and -3 into
  // 0, the same pixel.
  EXPECT_EQ(tex.GetPixel(-1, 4), Color::red());  // repeat
  tex.SetWrapMode(TextureWrapMode::Clamp);
  EXPECT_EQ(tex.GetPixel(9, -3), Color::red());
  auto v = tex.version();
  EXPECT_FALSE(tex.SetPixels(std::vector<Color>(3, Color::black())));
  EXPECT_TRUE(ctx.log().Has("does not match", true));
  EXPECT_TRUE(tex.SetPixels(1, 1, 2, 2, std::vector<Color>(4, Color::black())));
  // A 2x2 block from (3, 3) would reach column and row 4, past the edge.
  EXPECT_FALSE(tex.SetPixels(3, 3, 2, 2, std::vector<Color>(4, Color::black())));
  EXPECT_EQ(tex.GetPixels(1, 1, 2, 2), std::vector<Color>(4, Color::black()));
  // Writes leave the version alone until Apply publishes them.
  EXPECT_EQ(tex.version(), v);
  tex.Apply();
  EXPECT_NE(tex.version(), v);
}

TEST(Sprite, RectPivotSizeAndTheRegistry) {
  GameTestContext ctx;
  auto tex = std::make_shared<Texture2D>(256, 128, "atlas");
  // The pivot is given as a fraction: 0.5 of 128 is 64 pixels. At 64 pixels per unit the sprite
  // measures 2 by 1, and its bottom-middle pivot puts the centre at y = 0.5.
  auto sprite = Sprite::Create(tex, Rect(64, 0, 128, 64), {0.5f, 0.0f}, 64.0f);
  sprite->SetName("ball");
  EXPECT_EQ(sprite->pivot(), Vector2(64, 0));
  EXPECT_EQ(sprite->nativeSize(), Vector2(128, 64));
  EXPECT_EQ(sprite->uvRect(), Rect(0.25f, 0.0f, 0.5f, 0.5f));
  Bounds b = sprite->bounds();
  EXPECT_EQ(b.center, Vector3(0, 0.5f, 0));
  EXPECT_EQ(b.size(), Vector3(2, 1, 0));
  EXPECT_EQ(Sprite::Find("ball"), nullptr);
  Sprite::Register(sprite);
  EXPECT_EQ(Sprite::Find("ball"), sprite);
  Sprite::Unregister("ball");
  EXPECT_EQ(Sprite::Find("ball"), nullptr);
}
