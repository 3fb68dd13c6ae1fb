/*
 * Queues the drawing of the level strip's pictures: three plain discs, then a lit and a dimmed
 * version of each entry in kIcons. AddTo draws nothing itself; it stores closures that run when a
 * recipe is drawn, which is when the glyphs are asked for. Disc lays the common base, and the icon
 * closures put a glyph over it. The order of calls inside a closure is therefore the stacking
 * order.
 */
#include "content/kit/ui/LevelStripArt.h"

#include <cmath>
#include <string>

#include "content/kit/ui/Palette.h"
#include "content/kit/ui/Sdf.h"

namespace content::kit {

using engine::Color;
using engine::Vector2;

namespace {
constexpr int kSize = 96;
const Vector2 kCentre{48, 48};
const Color kWhite{1, 1, 1, 1};

// `by` is the share that remains, not the share removed: 0.78 keeps 78% of each channel. Alpha
// stays as it was.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A disc with a darker rim and a lighter upper half, as the raised buttons are lit.
void Disc(ShapePainter& p, Color face, bool ringed) {
  p.Fill([](Vector2 q) { return Sdf::Circle(q, kCentre, 45); }, Darker(face, 0.78f));
  // The face sits 2 pixels above the rim's centre, so the rim shows 7 pixels at the bottom (y 3 to
  // 10) but 3 at the top (90 to 93).
  p.FillShaded([](Vector2 q) { return Sdf::Circle(q, {48, 50}, 40); },
               [face](Vector2 q) { return Color::Lerp(face, Color::Lerp(face, kWhite, 0.18f), q.y / kSize); });
  // Drawn last to lie over the seam of face and rim: radius 41 and width 3.5 cover 39.25 to 42.75.
  if (ringed) p.Fill([](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, kCentre, 41), 3.5f); }, kWhite);
}

struct Icon {
  const char* name;
  char32_t glyph;
  Color lit;
};

// VIP variants, then draft variants, then the fitness icon; the settings pick a variant by its
// place among those of its kind.
const Icon kIcons[] = {
    {"level_vip_diamond", 0xf219, Palette::Special}, {"level_vip_star", 0xf005, Palette::Special},
    {"level_vip_gift", 0xf06b, Palette::Special},    {"level_draft_trophy", 0xf091, Palette::Gold},
    {"level_draft_flag", 0xf024, Palette::Gold},     {"level_fitness", 0xf21e, Palette::Negative},
};
}  // namespace

void LevelStripArt::AddTo(std::vector<SpriteRecipe>& out, const GlyphRasterizer& icons) {
  auto add = [&out](std::string name, std::function<void(ShapePainter&, Vector2&)> draw) {
    out.push_back({std::move(name), kSize, kSize, {}, std::move(draw)});
  };
  add("level_done", [](ShapePainter& p, Vector2&) { Disc(p, Palette::Positive, false); });
  add("level_current", [](ShapePainter& p, Vector2&) { Disc(p, Palette::Accent, true); });
  add("level_next", [](ShapePainter& p, Vector2&) { Disc(p, Palette::Disabled, false); });
  for (const Icon& icon : kIcons) {
    for (bool lit : {true, false}) {
      // `icon` and `lit` are copied because the loop has moved on by the time the closure runs;
      // the rasteriser is held by reference.
      add(std::string(icon.name) + (lit ? "_on" : "_off"), [&icons, icon, lit](ShapePainter& p, Vector2&) {
        Disc(p, lit ? icon.lit : Palette::Disabled, lit);
        CoverageMask m = icons.Render(icon.glyph, 46, 46);
        // Without a glyph the plain disc remains as the picture.
        if (m.empty()) return;
        // Centred by whole pixels and raised by one: a mask 41 wide starts at x = 27.
        p.FillMask(m, (kSize - m.width()) / 2, (kSize - m.height()) / 2 + 1, lit ? kWhite : Color(1, 1, 1, 0.55f));
      });
    }
  }
}

}  // namespace content::kit
