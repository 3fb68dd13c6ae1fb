/*
 * Checks the kit's sprites and fonts. Sprite names are compared with the tables in the kit's
 * README, then the pixels are read back from the shared atlas to see that each picture has solid
 * and clear parts, smooth edges and the expected colours. The last tests install the kit and check
 * that engine images and fonts pick up its content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "BuildPaths.h"
#include "content/kit/ui/Fonts.h"
#include "content/kit/ui/Sprites.h"
#include "content/kit/ui/UiKit.h"
#include "engine/render/Font.h"
#include "engine/ui/Image.h"
#include "tests/support/GameTestContext.h"

using content::kit::Sprites;
using duz::test::GameTestContext;

namespace {
// The names the kit's README lists in its sprite tables: the UI code's reference.
std::set<std::string> ReadmeNames() {
  std::ifstream in(std::string(DUZ_CONTENT_DIR) + "/kit/README.md");
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // The heading must be present: without it start is npos and substr throws, which fails the test.
  auto start = s.find("## UI:");
  // The section ends at the next heading of the same level; a deeper "### " heading does not
  // match, so its tables still belong to the section. With no later heading the section runs to
  // the end of the text.
  auto end = s.find("\n## ", start + 1);
  std::string section = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
  std::set<std::string> names;
  // Matches a table row whose first cell is a name in backticks and captures only the name, so a
  // row starting with | `icon_coin` | gives icon_coin. Names with capitals or hyphens are passed
  // over.
  std::regex row(R"(^\| `([a-z0-9_]+)` \|)", std::regex::multiline);
  for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

// Turns fractions of the sprite's rectangle into an atlas pixel. Scaling by width - 1 keeps u = 1
// on the last column: at x = 10 and width 96, u = 0.5 gives 57.5, cut to 57, and u = 1 gives 105.
engine::Color32 Pixel(const engine::Sprite& s, float u, float v) {
  engine::Rect r = s.rect();
  return s.texture()->GetPixel32(static_cast<int>(r.x + u * (r.width - 1)), static_cast<int>(r.y + v * (r.height - 1)));
}
}  // namespace

TEST(KitSprites, EveryListedNameExistsAndEveryNameIsListed) {
  std::set<std::string> listed = ReadmeNames();
  // If the tables change format and few rows match, the test stops here instead of reporting
  // nearly every sprite as not listed.
  ASSERT_GT(listed.size(), 50u);
  std::vector<std::string> names = Sprites::Names();
  std::set<std::string> made(names.begin(), names.end());
  for (const auto& n : listed) EXPECT_TRUE(made.count(n)) << "listed but not made: " << n;
  for (const auto& n : made) EXPECT_TRUE(listed.count(n)) << "made but not listed: " << n;
}

TEST(KitSprites, AllShareOneAtlasAndEachHasSomethingToShow) {
  GameTestContext ctx;
  auto atlas = Sprites::Atlas();
  ASSERT_TRUE(atlas);
  for (const std::string& name : Sprites::Names()) {
    auto sprite = Sprites::Get(name);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->texture(), atlas) << name;
    engine::Rect r = sprite->rect();
    engine::Vector4 b = sprite->border();
    // Opposite borders must not overlap when the sprite is stretched: 40 and 40 fit into a width
    // of 96, while 50 and 50 do not.
    EXPECT_LE(b.x + b.z, r.width) << name;
    EXPECT_LE(b.y + b.w, r.height) << name;
    int opaque = 0, clear = 0;
    for (int y = 0; y < static_cast<int>(r.height); ++y) {
      for (int x = 0; x < static_cast<int>(r.width); ++x) {
        auto a = atlas->GetPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a;
        // Half-covered edge pixels, with alpha from 25 to 230, count as neither solid nor clear.
        opaque += a > 230;
        clear += a < 25;
      }
    }
    EXPECT_GT(opaque, 0) << name << " shows nothing solid";
    EXPECT_GT(clear, 0) << name << " has no edge";
  }
}

TEST(KitSprites, ShapesAreSmoothAndColouredWhereTheySayTheyAre) {
  GameTestContext ctx;
  auto panel = Sprites::Get("panel_rounded");
  EXPECT_EQ(Pixel(*panel, 0.5f, 0.5f).a, 255);
  EXPECT_EQ(Pixel(*panel, 0.0f, 0.0f).a, 0);
  EXPECT_EQ(Pixel(*panel, 0.5f, 0.5f).r, 255);  // white: tinted by the image
  // Along the diagonal of a rounded corner the edge passes through partly covered pixels.
  int partial = 0;
  // For a sprite 96 pixels wide, steps of 1/95 move about one pixel at a time along the diagonal,
  // from the clear corner into the panel.
  for (int i = 0; i < 24; ++i) {
    auto a = Pixel(*panel, static_cast<float>(i) / 95.0f, static_cast<float>(i) / 95.0f).a;
    partial += a > 10 && a < 245;
  }
  EXPECT_GE(partial, 1);

  engine::Color32 coin = Pixel(*Sprites::Get("icon_coin"), 0.25f, 0.5f);
  EXPECT_GT(coin.r, 200);
  EXPECT_GT(coin.r, coin.b + 100);  // gold, not white
  engine::Color32 face = Pixel(*Sprites::Get("emoji_smiling"), 0.5f, 0.62f);
  EXPECT_GT(face.r, 200);
  EXPECT_LT(face.b, 120);
  // The tutorial hand points with its pivot at the fingertip, near the top of the picture.
  auto hand = Sprites::Get("hand");
  EXPECT_GT(hand->pivot().y / hand->rect().height, 0.85f);
  // The pivot is in pixels, so it is divided by the size to give fractions; a tenth of the height
  // below the fingertip must already be solid finger.
  EXPECT_EQ(Pixel(*hand, hand->pivot().x / hand->rect().width, hand->pivot().y / hand->rect().height - 0.1f).a, 255);
}

TEST(KitSprites, ImagesFindThemByName) {
  // The image is given only a name, so the kit has to be installed before the sprite is set.
  content::kit::UiKit::Install();
  GameTestContext ctx;
  auto* image = ctx.Create("Icon")->AddComponent<engine::Image>();
  image->SetSprite("icon_trophy");
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite(), Sprites::Get("icon_trophy"));
  EXPECT_FALSE(Sprites::Get("no_such_sprite"));
}

TEST(KitFonts, TheEngineDrawsTextInTheGameFaces) {
  content::kit::Fonts::Install();
  EXPECT_EQ(engine::Font::Regular().path(), content::kit::Fonts::kRegularPath);
  EXPECT_EQ(engine::Font::Bold().path(), content::kit::Fonts::kBoldPath);
  ASSERT_TRUE(engine::Font::Regular().valid());
  // Bold may be up to a tenth narrower than regular, as a bold face need not be wider in every
  // word.
  EXPECT_GT(engine::Font::Bold().Measure("PLAY", 40), engine::Font::Regular().Measure("PLAY", 40) * 0.9f);
  EXPECT_NE(engine::Font::Regular().GetGlyph(U'A', 32), nullptr);
}
