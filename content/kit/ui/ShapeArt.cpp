/*
 * Queues the drawing of the tintable shapes: Add stores a size, a slice border and a closure, and
 * the closure paints when the recipe is drawn. Box and RaisedButton take their measures from the
 * painter, but many closures hold fixed coordinates that match the size passed to Add, so a resize
 * must change both. Coordinates are pixels with y rising upwards. For sliced pictures the curves
 * must stay within the border, or stretching would distort them.
 */
#include "content/kit/ui/ShapeArt.h"

#include <cmath>

#include "content/kit/ui/Sdf.h"

namespace content::kit {

using engine::Color;
using engine::Vector2;
using engine::Vector4;

namespace {
const Color kWhite{1, 1, 1, 1};
const Color kBlack{0, 0, 0, 1};

Vector2 Centre(const ShapePainter& p) { return {p.width() / 2.0f, p.height() / 2.0f}; }
Vector2 Half(const ShapePainter& p, float inset = 0.0f) { return {p.width() / 2.0f - inset, p.height() / 2.0f - inset}; }

// A rounded box filling the picture, `inset` pixels in from its edges.
auto Box(const ShapePainter& p, float radius, float inset = 0.0f) {
  // Copied into the returned closure, which therefore needs neither these locals nor the painter
  // afterwards.
  Vector2 c = Centre(p), h = Half(p, inset);
  return [=](Vector2 q) { return Sdf::RoundedBox(q, c, h, radius); };
}

void Add(std::vector<SpriteRecipe>& out, const char* name, int w, int h, Vector4 border,
         std::function<void(ShapePainter&, Vector2&)> draw) {
  out.push_back({name, w, h, border, std::move(draw)});
}

// A white face over a darker lip below it: a button that stands out of the screen.
void RaisedButton(ShapePainter& p, float radius, float lip) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // Two boxes of equal size, one `lip` above the other. For height 108 and lip 10 the lower covers
  // y 1 to 97 and the face 11 to 107, which leaves a 10 pixel strip in view.
  Vector2 faceCentre{w / 2, (h + lip) / 2}, lipCentre{w / 2, (h - lip) / 2};
  Vector2 half{w / 2 - 1, (h - lip) / 2 - 1};
  // Painted before the face, which hides its upper part.
  p.Fill([&](Vector2 q) { return Sdf::RoundedBox(q, lipCentre, half, radius); }, Color(0.68f, 0.68f, 0.70f, 1));
  p.FillShaded([&](Vector2 q) { return Sdf::RoundedBox(q, faceCentre, half, radius); },
               [&](Vector2 q) {
                 // Lighter towards the top; the stretched middle keeps one shade per row.
                 float t = std::clamp((q.y - lip) / (h - lip), 0.0f, 1.0f);
                 // Runs from 0.90 at the face's foot to 1.00 at the top; with height 108 and lip
                 // 10, y = 59 gives t = 0.5 and 0.95. The shade multiplies with the tint, so it
                 // stays near white.
                 float v = 0.90f + 0.10f * t;
                 return Color(v, v, v, 1);
               });
}
}  // namespace

void ShapeArt::AddTo(std::vector<SpriteRecipe>& out) {
  // Panels: nine-sliced, the corners kept, the middle stretched.
  Add(out, "panel_rounded", 96, 96, {40, 40, 40, 40}, [](ShapePainter& p, Vector2&) { p.Fill(Box(p, 32, 1), kWhite); });
  // Radius 14 plus the 1 pixel inset ends the curve at 15, inside the border of 18. The inset
  // leaves room for the smoothed edge.
  Add(out, "panel_rounded_small", 48, 48, {18, 18, 18, 18},
      [](ShapePainter& p, Vector2&) { p.Fill(Box(p, 14, 1), kWhite); });
  Add(out, "panel_outline", 96, 96, {40, 40, 40, 40}, [](ShapePainter& p, Vector2&) {
    // The stroke straddles the box's outline: width 6 reaches 3 pixels outwards, so an inset of 4
    // leaves 1 pixel free at the picture's edge.
    auto box = Box(p, 30, 4);
    p.Fill([&](Vector2 q) { return Sdf::Stroke(box(q), 6); }, kWhite);
  });
  // Tabs: round at the top only.
  Add(out, "tab", 96, 96, {40, 8, 40, 40}, [](ShapePainter& p, Vector2&) {
    const float radii[4] = {0, 32, 32, 0};
    // The box spans y 0 to 94: its square foot touches the picture's lower edge, so no gap shows
    // where the tab meets its panel. With no curve there, a border of 8 is enough at the bottom.
    Vector2 c{48, 47}, h{47, 47};
    p.Fill([&](Vector2 q) { return Sdf::RoundedBox(q, c, h, radii); }, kWhite);
  });
  // The bottom border is larger because the face's lower curve starts above the lip: 1 + 10 + 32 =
  // 43, within 48.
  Add(out, "button_rounded", 96, 108, {40, 48, 40, 40}, [](ShapePainter& p, Vector2&) { RaisedButton(p, 32, 10); });
  // The half height is (74 - 8) / 2 - 1 = 32, and RoundedBox cuts radius 36 to that, giving
  // half-round ends. The borders 37 + 37 take up the full height, so just the length stretches.
  Add(out, "button_pill", 128, 74, {37, 37, 37, 37}, [](ShapePainter& p, Vector2&) { RaisedButton(p, 36, 8); });

  // Pills and bars: round ends, the length stretched.
  Add(out, "pill", 96, 64, {32, 32, 32, 32}, [](ShapePainter& p, Vector2&) { p.Fill(Box(p, 31, 1), kWhite); });
  Add(out, "pill_outline", 96, 64, {32, 32, 32, 32}, [](ShapePainter& p, Vector2&) {
    // The radius equals the half height, 64 / 2 - 4 = 28, which makes the ends half circles.
    // Change the height or inset and the radius must follow.
    auto box = Box(p, 28, 4);
    p.Fill([&](Vector2 q) { return Sdf::Stroke(box(q), 5); }, kWhite);
  });
  Add(out, "bar_back", 64, 32, {16, 16, 16, 16}, [](ShapePainter& p, Vector2&) { p.Fill(Box(p, 15, 1), kWhite); });
  Add(out, "bar_frame", 64, 32, {16, 16, 16, 16}, [](ShapePainter& p, Vector2&) {
    // Inset 2 less half the stroke puts the outer edge 0.5 pixels from the border, just outside
    // bar_back and bar_fill with their inset of 1.
    auto box = Box(p, 14, 2);
    p.Fill([&](Vector2 q) { return Sdf::Stroke(box(q), 3); }, kWhite);
  });
  Add(out, "bar_fill", 64, 32, {16, 16, 16, 16}, [](ShapePainter& p, Vector2&) {
    // The same box as bar_back, so a full bar covers its back exactly. Rows up to y = 20 climb
    // from 0.82 to 0.88 and those above are 1.0; the sudden step draws the band's edge.
    p.FillShaded(Box(p, 15, 1), [](Vector2 q) {
      // A glossy band along the upper third.
      float v = q.y > 20.0f ? 1.0f : 0.82f + 0.06f * (q.y / 20.0f);
      return Color(v, v, v, 1);
    });
  });
  Add(out, "dash", 32, 12, {6, 6, 6, 6}, [](ShapePainter& p, Vector2&) { p.Fill(Box(p, 5.5f, 0.5f), kWhite); });

  // Round shapes.
  Add(out, "circle", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    p.Fill([](Vector2 q) { return Sdf::Circle(q, {64, 64}, 62); }, kWhite);
  });
  Add(out, "ring", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    // Covers radii 51 to 61; ring_thin covers 57 to 61, so the two share an outer edge and can be
    // swapped without a jump.
    p.Fill([](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, {64, 64}, 56), 10); }, kWhite);
  });
  Add(out, "ring_thin", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    p.Fill([](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, {64, 64}, 59), 4); }, kWhite);
  });
  Add(out, "arc", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    // Three quarters of a turn, from the right anticlockwise to the bottom, leaving the lower
    // right open; the band covers radii 48 to 60.
    p.Fill([](Vector2 q) { return Sdf::Arc(q, {64, 64}, 54, 12, 0, 270); }, kWhite);
  });
  Add(out, "glow", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    p.FillShaded([](Vector2 q) { return Sdf::Circle(q, {64, 64}, 63); },
                 [](Vector2 q) {
                   float t = std::clamp(Vector2::Distance(q, {64, 64}) / 63.0f, 0.0f, 1.0f);
                   // Squaring makes the light fall off quickly and reach 0 at the rim, so no
                   // circle edge shows: halfway out alpha is 0.25.
                   float a = (1.0f - t) * (1.0f - t);
                   return Color(1, 1, 1, a);
                 });
  });

  // Stars: a full one and an outline; a partly filled star is the full one in a filled image
  // over a dimmed one.
  Add(out, "star", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    // Centred at y = 60 because a five-pointed star reaches further up than down: its top is at
    // 122 and its lower tips near 9.
    p.Fill([](Vector2 q) { return Sdf::Star(q, {64, 60}, 62, 27, 5, 6); }, kWhite);
  });
  Add(out, "star_outline", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    // The tip reaches 58 + 3.5 = 61.5, within half a pixel of the full star, so the two can be
    // laid over each other.
    p.Fill([](Vector2 q) { return Sdf::Stroke(Sdf::Star(q, {64, 60}, 58, 25, 5, 5), 7); }, kWhite);
  });

  // Small parts of widgets.
  Add(out, "checkbox", 64, 64, {20, 20, 20, 20}, [](ShapePainter& p, Vector2&) {
    auto box = Box(p, 14, 4);
    p.Fill([&](Vector2 q) { return Sdf::Stroke(box(q), 6); }, kWhite);
  });
  Add(out, "bubble_tail", 48, 32, {}, [](ShapePainter& p, Vector2& pivot) {
    const Vector2 tri[3] = {{2, 32}, {46, 32}, {24, 4}};
    // Growing the triangle by 1.5 rounds the tip. It also pushes the flat side past the picture's
    // top, where it is cut off flush to join the bubble.
    p.Fill([&](Vector2 q) { return Sdf::Polygon(q, tri) - 1.5f; }, kWhite);
    pivot = {0.5f, 1.0f};  // hangs from the bubble's edge
  });

  // Light and shade.
  Add(out, "shine", 64, 128, {}, [](ShapePainter& p, Vector2&) {
    // A soft diagonal streak to sweep across buttons.
    p.FillShaded([](Vector2 q) { return Sdf::RoundedBox(q, {32, 64}, {32, 64}, 0.0f); },
                 [](Vector2 q) {
                   Vector2 d = q - Vector2(32, 64);
                   // Distance from a line leaning right towards the top. The factors form a vector
                   // of nearly unit length, so the result is still in pixels.
                   float across = d.x * 0.94f - d.y * 0.34f;
                   // A bell curve of width 9: alpha is 1 on the line, about 0.61 at 9 pixels and
                   // 0.14 at 18.
                   float a = std::exp(-(across * across) / (2.0f * 9.0f * 9.0f));
                   return Color(1, 1, 1, a);
                 });
  });
  Add(out, "shadow_soft", 128, 128, {56, 56, 56, 56}, [](ShapePainter& p, Vector2&) {
    // The box ends 24 pixels from the picture's edge, over twice the softness of 9, so the shadow
    // has all but faded before it is cut off. A larger softness needs a smaller box.
    p.FillSoft([](Vector2 q) { return Sdf::RoundedBox(q, {64, 64}, {40, 40}, 28); }, 9.0f, kBlack);
  });
  Add(out, "shadow_circle", 128, 128, {}, [](ShapePainter& p, Vector2&) {
    p.FillSoft([](Vector2 q) { return Sdf::Circle(q, {64, 64}, 44); }, 9.0f, kBlack);
  });
  Add(out, "gradient_vertical", 8, 128, {}, [](ShapePainter& p, Vector2&) {
    // A constant negative distance counts the whole picture as inside, so the alpha ramp alone
    // shapes it, rising from bottom to top.
    p.FillShaded([](Vector2) { return -1.0f; }, [](Vector2 q) { return Color(1, 1, 1, q.y / 128.0f); });
  });
  Add(out, "gradient_horizontal", 128, 8, {}, [](ShapePainter& p, Vector2&) {
    p.FillShaded([](Vector2) { return -1.0f; }, [](Vector2 q) { return Color(1, 1, 1, q.x / 128.0f); });
  });
}

}  // namespace content::kit
