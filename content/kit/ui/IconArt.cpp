/*
 * Builds the recipes for the icons, the coin, the ball and the tutorial hand, either from font
 * glyphs or from distance shapes. AddTo only queues drawing functions; glyphs are rendered when a
 * recipe runs. Those functions hold references to the two rasterizers, so both must outlive the
 * recipes. Within a drawing the order matters: Erase cuts through what has been painted so far,
 * and a later Fill covers it again. A missing glyph costs a picture that part and does not stop
 * the others.
 */
#include "content/kit/ui/IconArt.h"

#include <cmath>
#include <utility>

#include "content/kit/ui/Sdf.h"
#include "engine/core/Log.h"

namespace content::kit {

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kSize = 128;
// In a picture of 128 this leaves at least 12 pixels on each side of a centred glyph.
constexpr int kGlyphBox = 104;
const Color kWhite{1, 1, 1, 1};
const Vector2 kCentre{64, 64};

void Add(std::vector<SpriteRecipe>& out, std::string name, std::function<void(ShapePainter&, Vector2&)> draw) {
  out.push_back({std::move(name), kSize, kSize, {}, std::move(draw)});
}

// A glyph centred on the picture (moved by `offset`), as large as `box` allows.
void Glyph(ShapePainter& p, const GlyphRasterizer& font, char32_t cp, int box, Color color, Vector2 offset = {}) {
  // An empty mask means that the font lacks the glyph or failed to load; the picture then keeps
  // what it had, and the caller goes on, so an "off" icon still gets its bar.
  CoverageMask m = font.Render(cp, box, box);
  if (m.empty()) {
    engine::Log::Warning("kit: the icon font has no glyph " + std::to_string(static_cast<unsigned>(cp)));
    return;
  }
  int x = static_cast<int>(std::lround((p.width() - m.width()) / 2.0f + offset.x));
  int y = static_cast<int>(std::lround((p.height() - m.height()) / 2.0f + offset.y));
  p.FillMask(m, x, y, color);
}

// The diagonal bar of an "off" icon, with a clear gap around it.
void Slash(ShapePainter& p) {
  Vector2 a{22, 106}, b{106, 22};
  // The wider capsule has to be erased first; the other way round it would take the bar away with
  // the gap.
  p.Erase([&](Vector2 q) { return Sdf::Capsule(q, a, b, 12); });
  p.Fill([&](Vector2 q) { return Sdf::Capsule(q, a, b, 6); }, kWhite);
}

void Phone(ShapePainter& p) {
  p.Fill([](Vector2 q) { return Sdf::RoundedBox(q, kCentre, {21, 40}, 9); }, kWhite);
  p.Erase([](Vector2 q) { return Sdf::RoundedBox(q, {64, 68}, {14, 28}, 3); });
  p.Erase([](Vector2 q) { return Sdf::Circle(q, {64, 32}, 3.5f); });
}

void VibrationWaves(ShapePainter& p) {
  for (float r : {34.0f, 48.0f}) {
    // Angles near 0 degrees face right and those near 180 left, so each radius gives a pair of
    // waves, at 38 and 52 from the centre.
    p.Fill([&](Vector2 q) { return Sdf::Arc(q, kCentre, r + 4, 6, -28, 28); }, kWhite);
    p.Fill([&](Vector2 q) { return Sdf::Arc(q, kCentre, r + 4, 6, 152, 208); }, kWhite);
  }
}

// The ball's lens shape in its own frame, lying along x.
float BallLens(Vector2 r) {
  // Each circle's centre is 33 from the middle, so the overlap reaches 65 - 33 = 32 up and down,
  // and the square root of 65 * 65 - 33 * 33 = 56 to each side: a ball of 112 x 64.
  return Sdf::Intersect(Sdf::Circle(r, {64, 64 - 33}, 65), Sdf::Circle(r, {64, 64 + 33}, 65));
}

void Football(ShapePainter& p, Color leather, Color laces, bool cutOut) {
  constexpr float kTilt = 35.0f;
  // The sample point is turned, not the shape, and the marks use the same turn so that they stay
  // on the ball.
  p.Fill([](Vector2 q) { return BallLens(Sdf::Rotate(q, kCentre, kTilt)); }, leather);
  auto marks = [](Vector2 q) {
    Vector2 r = Sdf::Rotate(q, kCentre, kTilt);
    float d = Sdf::Capsule(r, {46, 64}, {82, 64}, 2.5f);
    for (float x : {48.0f, 56.0f, 64.0f, 72.0f, 80.0f}) d = Sdf::Union(d, Sdf::Capsule(r, {x, 58}, {x, 70}, 2.5f));
    // The stripes near the tips.
    d = Sdf::Union(d, Sdf::Stroke(Sdf::Circle(r, {64 - 110, 64}, 84), 4));
    // On the ball's long axis the two circles cross at -46 + 84 = 38 and 174 - 84 = 90.
    d = Sdf::Union(d, Sdf::Stroke(Sdf::Circle(r, {64 + 110, 64}, 84), 4));
    // Adding 3 shrinks the lens, so the marks stop short of the edge and a cut-out ball keeps an
    // unbroken rim.
    return Sdf::Intersect(d, BallLens(r) + 3.0f);
  };
  if (cutOut) {
    p.Erase(marks);
  } else {
    p.Fill(marks, laces);
  }
}

struct FontIcon {
  const char* name;
  char32_t codepoint;
};

// The icon font's glyphs, by the kit's names.
constexpr FontIcon kFontIcons[] = {
    {"icon_star", 0xf005},         {"icon_star_half", 0xf089},   {"icon_lock", 0xf023},
    {"icon_unlock", 0xf09c},       {"icon_play", 0xf04b},        {"icon_pause", 0xf04c},
    {"icon_forward", 0xf04e},      {"icon_gear", 0xf013},        {"icon_sound_on", 0xf028},
    {"icon_music_on", 0xf001},     {"icon_trophy", 0xf091},      {"icon_heart", 0xf004},
    {"icon_close", 0xf00d},        {"icon_check", 0xf00c},       {"icon_video", 0xf03d},
    {"icon_plus", 0xf067},         {"icon_minus", 0xf068},       {"icon_home", 0xf015},
    {"icon_user", 0xf007},         {"icon_users", 0xf0c0},       {"icon_bolt", 0xf0e7},
    {"icon_smile", 0xf118},        {"icon_retry", 0xf01e},       {"icon_info", 0xf129},
    {"icon_cart", 0xf07a},         {"icon_gift", 0xf06b},        {"icon_fire", 0xf06d},
    {"icon_clock", 0xf017},        {"icon_camera", 0xf030},      {"icon_thumbs_up", 0xf164},
    {"icon_thumbs_down", 0xf165},  {"icon_diamond", 0xf219},     {"icon_paint", 0xf1fc},
    {"icon_bag", 0xf290},          {"icon_medkit", 0xf0fa},      {"icon_chart", 0xf080},
    {"icon_flag", 0xf024},         {"icon_chat", 0xf075},        {"icon_wifi", 0xf1eb},
    {"icon_arrow_up", 0xf062},     {"icon_arrow_down", 0xf063},  {"icon_arrow_left", 0xf060},
    {"icon_arrow_right", 0xf061},  {"icon_chevron_up", 0xf077},  {"icon_chevron_down", 0xf078},
    {"icon_chevron_left", 0xf053}, {"icon_chevron_right", 0xf054}, {"icon_menu", 0xf0c9},
    {"icon_share", 0xf064},        {"icon_heartbeat", 0xf21e},
};
}  // namespace

void IconArt::AddTo(std::vector<SpriteRecipe>& out, const GlyphRasterizer& icons, const GlyphRasterizer& heavyText) {
  for (const FontIcon& icon : kFontIcons) {
    char32_t cp = icon.codepoint;
    Add(out, icon.name, [&icons, cp](ShapePainter& p, Vector2&) { Glyph(p, icons, cp, kGlyphBox, kWhite); });
  }
  Add(out, "icon_sound_off", [&icons](ShapePainter& p, Vector2&) {
    Glyph(p, icons, 0xf028, kGlyphBox, kWhite);
    Slash(p);
  });
  Add(out, "icon_music_off", [&icons](ShapePainter& p, Vector2&) {
    Glyph(p, icons, 0xf001, kGlyphBox - 8, kWhite);
    Slash(p);
  });
  Add(out, "icon_wifi_off", [&icons](ShapePainter& p, Vector2&) {
    Glyph(p, icons, 0xf1eb, kGlyphBox, kWhite);
    Slash(p);
  });
  Add(out, "icon_vibration_on", [](ShapePainter& p, Vector2&) {
    Phone(p);
    VibrationWaves(p);
  });
  Add(out, "icon_vibration_off", [](ShapePainter& p, Vector2&) {
    Phone(p);
    VibrationWaves(p);
    Slash(p);
  });

  // A gold coin with a raised rim and a struck dollar sign.
  Add(out, "icon_coin", [&heavyText](ShapePainter& p, Vector2&) {
    const Color rim{0.80f, 0.50f, 0.05f, 1}, body{0.98f, 0.74f, 0.12f, 1}, face{1.0f, 0.84f, 0.28f, 1};
    p.Fill([](Vector2 q) { return Sdf::Circle(q, {64, 62}, 60); }, rim);
    // The body is 4 higher and 2 smaller in radius than the rim disc, so 6 pixels of rim show at
    // the bottom, where they read as the coin's thickness.
    p.Fill([](Vector2 q) { return Sdf::Circle(q, {64, 66}, 58); }, body);
    p.FillShaded([](Vector2 q) { return Sdf::Circle(q, {64, 66}, 45); },
                 [&](Vector2 q) { return Color::Lerp(body, face, (q.y - 20.0f) / 90.0f); });
    CoverageMask sign = heavyText.Render(U'$', 60, 66);
    if (!sign.empty()) {
      int x = (kSize - sign.width()) / 2, y = 66 - sign.height() / 2;
      // A light copy 2 pixels lower goes down first, so only its lower edge shows beneath the dark
      // sign.
      p.FillMask(sign, x, y - 2, Color(0.99f, 0.92f, 0.60f, 1));
      p.FillMask(sign, x, y, rim);
    }
    p.Fill([](Vector2 q) { return Sdf::Arc(q, {64, 66}, 51, 4, 105, 165); }, Color(1, 1, 1, 0.75f));
  });

  Add(out, "icon_dumbbell", [](ShapePainter& p, Vector2&) {
    auto bell = [](Vector2 q) {
      Vector2 r = Sdf::Rotate(q, kCentre, -45);
      float d = Sdf::Capsule(r, {14, 64}, {114, 64}, 6);
      for (float x : {34.0f, 94.0f}) d = Sdf::Union(d, Sdf::RoundedBox(r, {x, 64}, {8, 30}, 5));
      for (float x : {18.0f, 110.0f}) d = Sdf::Union(d, Sdf::RoundedBox(r, {x, 64}, {6, 20}, 4));
      return d;
    };
    p.Fill(bell, kWhite);
  });

  Add(out, "icon_shirt", [](ShapePainter& p, Vector2&) {
    const Vector2 shirt[] = {{46, 110}, {28, 103}, {6, 80},  {22, 60}, {34, 68},  {34, 14}, {94, 14},
                             {94, 68},  {106, 60}, {122, 80}, {100, 103}, {82, 110}, {64, 96}};
    p.Fill([&](Vector2 q) { return Sdf::Polygon(q, shirt) - 3.0f; }, kWhite);
    // Sleeve stripes and a neckline, as on a jersey.
    p.Erase([](Vector2 q) { return Sdf::Capsule(q, {14, 74}, {27, 87}, 2.5f); });
    p.Erase([](Vector2 q) { return Sdf::Capsule(q, {114, 74}, {101, 87}, 2.5f); });
    // The ring's lowest point is y 92, just under the neck point at y 96, so it cuts a collar line
    // into the chest.
    p.Erase([](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, {64, 116}, 24), 4) ; });
  });

  Add(out, "icon_crown", [](ShapePainter& p, Vector2&) {
    const Vector2 crown[] = {{22, 40}, {12, 94}, {40, 68}, {64, 102}, {88, 68}, {116, 94}, {106, 40}};
    p.Fill([&](Vector2 q) { return Sdf::Polygon(q, crown) - 2.0f; }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::RoundedBox(q, {64, 30}, {44, 9}, 4); }, kWhite);
    for (Vector2 tip : {Vector2{12, 98}, Vector2{64, 106}, Vector2{116, 98}}) {
      p.Fill([&](Vector2 q) { return Sdf::Circle(q, tip, 8); }, kWhite);
    }
    // The cut starts at x 26, inside the crown's sides, so the points stay joined to the band at
    // both ends.
    p.Erase([](Vector2 q) { return Sdf::Capsule(q, {26, 44}, {102, 44}, 2.5f); });
  });

  Add(out, "icon_football", [](ShapePainter& p, Vector2&) { Football(p, kWhite, kWhite, true); });
  Add(out, "football", [](ShapePainter& p, Vector2&) {
    Football(p, Color(0.55f, 0.28f, 0.14f, 1), kWhite, false);
  });

  Add(out, "icon_cap", [](ShapePainter& p, Vector2&) {
    p.Fill([](Vector2 q) { return Sdf::Intersect(Sdf::Circle(q, {56, 50}, 42), 50.0f - q.y); }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::Ellipse(q, {84, 48}, {38, 9}); }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::Circle(q, {56, 94}, 6); }, kWhite);
    p.Erase([](Vector2 q) { return Sdf::Capsule(q, {56, 56}, {56, 86}, 2.0f); });
  });

  Add(out, "icon_glasses", [](ShapePainter& p, Vector2&) {
    for (float x : {36.0f, 92.0f}) {
      p.Fill([&](Vector2 q) { return Sdf::RoundedBox(q, {x, 58}, {26, 19}, 12); }, kWhite);
    }
    p.Fill([](Vector2 q) { return Sdf::Arc(q, {64, 66}, 10, 6, 20, 160); }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::Capsule(q, {12, 72}, {116, 72}, 3); }, kWhite);
    // A glint on each lens.
    for (float x : {28.0f, 84.0f}) p.Erase([&](Vector2 q) { return Sdf::Capsule(q, {x, 52}, {x + 8, 64}, 3); });
  });

  Add(out, "icon_watch", [](ShapePainter& p, Vector2&) {
    p.Fill([](Vector2 q) { return Sdf::RoundedBox(q, kCentre, {18, 60}, 6); }, kWhite);
    p.Fill([](Vector2 q) { return Sdf::Circle(q, kCentre, 36); }, kWhite);
    // Cutting radius 27 out of 36 leaves a ring 9 wide; the hands come after it, or they would be
    // cut away too.
    p.Erase([](Vector2 q) { return Sdf::Circle(q, kCentre, 27); });
    p.Fill([](Vector2 q) { return Sdf::Union(Sdf::Capsule(q, kCentre, {64, 84}, 3.5f), Sdf::Capsule(q, kCentre, {79, 64}, 3.5f)); },
           kWhite);
  });

  // The tutorial hand: a white hand with a dark outline, its pivot at the fingertip; and its
  // shadow, the same outline filled.
  auto hand = [&icons]() {
    CoverageMask outline = icons.Render(0xf25a, 108, 108);
    // Filled keeps the mask's size, so one position places both masks.
    return std::pair(outline, outline.Filled());
  };
  Add(out, "hand", [hand](ShapePainter& p, Vector2& pivot) {
    auto [outline, filled] = hand();
    // Without the glyph the picture stays blank and the pivot keeps the value it came with.
    if (outline.empty()) return;
    int x = (kSize - outline.width()) / 2, y = (kSize - outline.height()) / 2;
    // White goes first, as the filled shape includes the outline and would cover it.
    p.FillMask(filled, x, y, kWhite);
    p.FillMask(outline, x, y, Color(0.13f, 0.15f, 0.22f, 1));
    // The pivot is a fraction of the picture from its lower left corner, and the 1 moves it to the
    // top edge of the row. With x = 20 and TopX 30.5 it is 50.5 / 128 = 0.39; with y = 10 and TopY
    // 107 it is 118 / 128 = 0.92.
    pivot = {(static_cast<float>(x) + filled.TopX()) / kSize, (static_cast<float>(y + filled.TopY()) + 1.0f) / kSize};
  });
  Add(out, "hand_shadow", [hand](ShapePainter& p, Vector2& pivot) {
    auto [outline, filled] = hand();
    if (outline.empty()) return;
    int x = (kSize - outline.width()) / 2, y = (kSize - outline.height()) / 2;
    p.FillMask(filled, x, y, Color(0, 0, 0, 1));
    // The same formula on the same glyph gives the hand's pivot, so the two line up when placed at
    // one point.
    pivot = {(static_cast<float>(x) + filled.TopX()) / kSize, (static_cast<float>(y + filled.TopY()) + 1.0f) / kSize};
  });
}

}  // namespace content::kit
