/*
 * Checks what the UI draws, first as the list of quads and text runs the drawer builds, then as
 * pixels painted on the CPU. The fixture's Build refills one shared list, so a test changes a
 * component, builds, and reads either the returned reference or the list itself. Covered and Area
 * turn the quads into geometry, which keeps the fill tests independent of how a fill is cut up.
 * Coordinates are in pixels with y upwards, and a rectangle made under the root starts centred on
 * the screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using duz::test::UiTest;

namespace {

class DrawTest : public ::testing::Test {
 protected:
  UiTest ui;
  UiDrawList list;

  // Canvases are updated before the drawer reads them, since a change may still be waiting for
  // layout. A later call also changes what an earlier caller holds.
  const UiDrawList& Build() {
    Canvas::ForceUpdateCanvases();
    UiModule::Get().drawer().Build(list, nullptr);
    return list;
  }

  Image* MakeImage(Vector2 size) {
    RectTransform* rt = UiBuilder::CreateRect("image", ui.root, size);
    return rt->gameObject()->AddComponent<Image>();
  }

  // Twice the signed area of the triangle a, b, c.
  static float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
  static bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // With three corners on one point the three products below would all be zero and any point
    // would count as inside, so a flat triangle is refused first.
    if (Cross(a, b, c) == 0) return false;
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    // Mixed signs mean the point lies on different sides of the edges. Testing for a mix rather
    // than for one sign accepts either winding, and a point on an edge, whose product is zero,
    // counts as inside.
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
  }
  // Whether a screen point is covered by any of the list's quads, and their total area.
  static bool Covered(const UiDrawList& l, Vector2 p) {
    for (const auto& q : l.quads()) {
      if (InTriangle(p, q.corners[0], q.corners[1], q.corners[2]) || InTriangle(p, q.corners[0], q.corners[2], q.corners[3])) {
        return true;
      }
    }
    return false;
  }
  static float Area(const UiDrawList& l) {
    float a = 0;
    for (const auto& q : l.quads()) {
      // Splits along the same diagonal as Covered. Overlapping quads are counted twice, so a fill
      // that drew a part over itself would show up as too large a total.
      a += std::fabs(Cross(q.corners[0], q.corners[1], q.corners[2])) / 2 +
           std::fabs(Cross(q.corners[0], q.corners[2], q.corners[3])) / 2;
    }
    return a;
  }
};

// Renders the overlay canvases into a small CPU target and reads pixels back.
class Pixels {
 public:
  // The members are built in declaration order, pixels, target, painter, so the target exists when
  // the painter takes it, though its size and buffer arrive only with the Resize in the body.
  explicit Pixels(int w, int h) : painter_(target_) { target_.Resize(w, h, &color_); }
  void Draw() {
    Canvas::ForceUpdateCanvases();
    UiModule::Get().drawer().RenderOverlay(painter_);
  }
  Color32 At(int x, int y) const { return color_[static_cast<std::size_t>(y) * target_.width + x]; }

 private:
  std::vector<Color32> color_;
  SoftwareTarget target_;
  SoftwarePainter painter_;
};

}  // namespace

TEST_F(DrawTest, FillsHorizontallyVerticallyAndRadiallyFromEachOrigin) {
  Image* image = MakeImage({200, 100});  // screen rect 300..500 x 250..350
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
  image->SetFillAmount(0.25f);
  EXPECT_NEAR(Area(Build()), 200 * 100 * 0.25f, 1e-2f);
  EXPECT_TRUE(Covered(list, {480, 300}));
  EXPECT_FALSE(Covered(list, {440, 300}));

  image->SetFillMethod(Image::FillMethod::Vertical);
  image->SetFillOrigin(static_cast<int>(Image::OriginVertical::Bottom));
  image->SetFillAmount(0.5f);
  Build();
  EXPECT_TRUE(Covered(list, {400, 260}));
  EXPECT_FALSE(Covered(list, {400, 340}));

  struct Radial {
    Image::Origin360 origin;
    bool clockwise;
    float amount;
    Vector2 inside, outside;  // points given as fractions of the rectangle
  };
  // The angle is measured as if the rectangle were square. For the tenth, 36 degrees rise 0.5 x
  // tan 36 = 0.363 of the height above the middle; measured in pixels, 100 x 0.727 = 73 would
  // already have passed the corner 50 above the centre.
  const Radial cases[] = {
      {Image::Origin360::Bottom, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
      {Image::Origin360::Bottom, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
      {Image::Origin360::Top, false, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
      {Image::Origin360::Right, true, 0.75f, {0.5f, 0.2f}, {0.8f, 0.8f}},
      // A tenth from the left, clockwise: up to the angle of 144 degrees, which meets the left
      // edge at 0.863 of the height.
      {Image::Origin360::Left, true, 0.1f, {0.02f, 0.8f}, {0.02f, 0.9f}},
      {Image::Origin360::Left, true, 0.1f, {0.05f, 0.55f}, {0.05f, 0.45f}},
  };
  image->SetFillMethod(Image::FillMethod::Radial360);
  for (const Radial& c : cases) {
    image->SetFillOrigin(static_cast<int>(c.origin));
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    Build();
    auto at = [](Vector2 f) { return Vector2(300 + 200 * f.x, 250 + 100 * f.y); };
    // Whole quarters cover whole quarters of the rectangle.
    if (std::fmod(c.amount, 0.25f) == 0.0f) {
      // Between whole quarters equal angles do not cover equal areas: the tenth above covers 0.5 x
      // 0.5 x 0.363 = 0.091 of the rectangle, so its area is not compared with its amount.
      EXPECT_NEAR(Area(list), 200 * 100 * c.amount, 1.0f);
    }
    EXPECT_TRUE(Covered(list, at(c.inside))) << static_cast<int>(c.origin) << " " << c.amount;
    EXPECT_FALSE(Covered(list, at(c.outside))) << static_cast<int>(c.origin) << " " << c.amount;
  }
  image->SetFillAmount(0.0f);
  EXPECT_TRUE(Build().quads().empty());
}

TEST_F(DrawTest, SpritesDrawSimpleWithAspectOrSlicedWithTheirBorders) {
  auto texture = std::make_shared<Texture2D>(64, 32);
  Sprite::Register("badge", Sprite::Create(texture, Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
  Image* image = MakeImage({100, 100});
  image->SetSprite("badge");
  ASSERT_TRUE(image->sprite());
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64, 32));
  EXPECT_FLOAT_EQ(image->preferredWidth(), 64);

  image->rectTransform()->SetSizeDelta({100, 100});
  image->SetPreserveAspect(true);
  Build();
  ASSERT_EQ(list.quads().size(), 1u);
  EXPECT_EQ(list.quads()[0].corners[0], Vector2(350, 275));  // 100 x 50, centred on the pivot
  EXPECT_EQ(list.quads()[0].corners[2], Vector2(450, 325));
  EXPECT_EQ(list.quads()[0].texture, texture);

  // The kept aspect does not apply to a sliced image: the pieces span the full 200 x 60, from x
  // 300, where a 120 x 60 picture would have started at 340.
  image->SetType(Image::Type::Sliced);
  image->rectTransform()->SetSizeDelta({200, 60});
  Build();
  ASSERT_EQ(list.quads().size(), 9u);
  // The bottom-left corner piece keeps the 8 pixel border and shows the border of the texture.
  EXPECT_EQ(list.quads()[0].corners[0], Vector2(300, 270));
  EXPECT_EQ(list.quads()[0].corners[2], Vector2(308, 278));
  EXPECT_EQ(list.quads()[0].uvs[2], Vector2(8.0f / 64, 8.0f / 32));
  image->SetFillCenter(false);
  EXPECT_EQ(Build().quads().size(), 8u);

  image->SetSprite("no such sprite");
  EXPECT_FALSE(image->sprite());
  EXPECT_TRUE(ui.ctx.log().Has("no sprite named 'no such sprite'", true));
}

TEST_F(DrawTest, PixelsShowMasksGroupAlphaAndCanvasOrder) {
  Screen::SetSize(100, 100);
  Pixels pixels(100, 100);
  Graphic* back = UiBuilder::CreatePanel("back", ui.root, Color::red(), {100, 100});
  (void)back;
  // The window spans 30 to 70 both ways and clips the larger green panel to that, so the red at x
  // 25 stays visible.
  RectTransform* window = UiBuilder::CreateRect("window", ui.root, {40, 40});
  window->gameObject()->AddComponent<RectMask2D>();
  UiBuilder::CreatePanel("inside", window, Color::green(), {100, 100});
  Graphic* faded = UiBuilder::CreatePanel("faded", ui.root, Color::blue(), {10, 10});
  faded->rectTransform()->SetAnchoredPosition({-40, -40});
  auto* group = faded->gameObject()->AddComponent<CanvasGroup>();
  group->SetAlpha(0.5f);
  pixels.Draw();
  EXPECT_EQ(pixels.At(50, 50), Color32(0, 255, 0, 255));
  EXPECT_EQ(pixels.At(25, 50), Color32(255, 0, 0, 255));  // outside the mask
  Color32 half = pixels.At(10, 10);
  EXPECT_NEAR(half.r, 128, 2);
  EXPECT_NEAR(half.b, 128, 2);

  // A canvas with a higher order draws over; an image whose mask hides it draws nothing.
  Canvas* top = UiBuilder::CreateCanvas("Top", 10);
  UiBuilder::CreatePanel("cover", top->transform(), Color::white(), {20, 20});
  Graphic* hidden = UiBuilder::CreatePanel("hidden", ui.root, Color::black(), {100, 10});
  hidden->rectTransform()->SetAnchoredPosition({0, 45});
  // The strip covers y 90 to 100 and comes after the red panel, so black at (50, 95) would mean
  // that the hidden mask graphic was drawn.
  hidden->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
  pixels.Draw();
  EXPECT_EQ(pixels.At(50, 50), Color32(255, 255, 255, 255));
  EXPECT_EQ(pixels.At(50, 95), Color32(255, 0, 0, 255));
}

TEST_F(DrawTest, TextDrawsItsRunsOnTheirBaselinesInTheirColours) {
  // The tag splits the text into two runs. Characters are 10 wide at size 20, so the second run
  // starts at 300 + 2 x 10.
  Text* text = UiBuilder::CreateText("t", ui.root, "ab<color=#FF0000>cd</color>", 20, {200, 40});
  text->SetColor(Color(0, 0, 1, 0.5f));
  text->SetAlignment(TextAnchor::UpperLeft);
  Build();
  ASSERT_EQ(list.texts().size(), 2u);
  EXPECT_EQ(list.texts()[0].text, "ab");
  EXPECT_EQ(list.texts()[1].text, "cd");
  EXPECT_EQ(list.texts()[0].color, Color(0, 0, 1, 0.5f));
  EXPECT_EQ(list.texts()[1].color, Color(1, 0, 0, 0.5f));  // the tag's colour, the text's alpha
  // Left edge 300, top 320: the first baseline sits 2 (half the line gap) + 16 (ascent) below.
  EXPECT_EQ(list.texts()[0].origin, Vector2(300, 320 - 18));
  EXPECT_EQ(list.texts()[1].origin, Vector2(320, 320 - 18));
  EXPECT_FLOAT_EQ(list.texts()[0].pixelSize, 20);

  // Scaled to nothing, as a panel before it pops in, it draws nothing.
  text->transform()->SetLocalScale(Vector3::zero());
  Build();
  EXPECT_TRUE(list.texts().empty());
}
