/*
 * Builds recipes that each paint one face on a 128 x 128 picture with y pointing up. Add only
 * stores a drawing function; the shapes are painted when a recipe's function is called with a
 * painter. Each drawing layers its parts, so Face comes first and details such as teeth, pupils
 * and tears go over what is already there. The shape lambdas capture locals by reference, so the
 * painter has to evaluate them before its call returns.
 */
#include "content/kit/ui/EmojiArt.h"

#include <cmath>

#include "content/kit/ui/Sdf.h"

namespace content::kit {

using engine::Color;
using engine::Vector2;

namespace {
const Color kFeature{0.36f, 0.20f, 0.10f, 1};
const Color kMouth{0.45f, 0.14f, 0.10f, 1};
const Color kTongue{0.96f, 0.45f, 0.50f, 1};
const Color kTear{0.36f, 0.70f, 0.98f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kHeart{0.93f, 0.18f, 0.26f, 1};

void Face(ShapePainter& p, Vector2 c = {64, 64}, float r = 58) {
  const Color top{1.0f, 0.87f, 0.32f, 1}, bottom{0.99f, 0.67f, 0.12f, 1};
  // The blend runs from 0 at the lowest point of the disc to 1 at the highest: by default from y 6
  // to y 122.
  p.FillShaded([&](Vector2 q) { return Sdf::Circle(q, c, r); },
               [&](Vector2 q) { return Color::Lerp(bottom, top, (q.y - (c.y - r)) / (2 * r)); });
  p.Fill([&](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, c, r - 1.5f), 3); }, Color(0.85f, 0.52f, 0.08f, 1));
}

void OvalEyes(ShapePainter& p, float y = 76) {
  for (float x : {44.0f, 84.0f}) p.Fill([&](Vector2 q) { return Sdf::Ellipse(q, {x, y}, {6.5f, 10}); }, kFeature);
}

// Closed eyes bent up (happy) or down (crying).
void ArcEyes(ShapePainter& p, bool happy, float y = 72) {
  for (float x : {44.0f, 84.0f}) {
    if (happy) {
      p.Fill([&](Vector2 q) { return Sdf::Arc(q, {x, y}, 12, 7, 25, 155); }, kFeature);
    } else {
      // The arc from 205 to 335 degrees is the bottom of its circle, so the centre is raised by 8
      // to keep the eye near y: its lowest point is y + 8 - 11 = y - 3.
      p.Fill([&](Vector2 q) { return Sdf::Arc(q, {x, y + 8}, 11, 6, 205, 335); }, kFeature);
    }
  }
}

void Smile(ShapePainter& p, float radius = 30, Vector2 c = {64, 64}) {
  // The arc is centred on 270 degrees, straight down, so with the defaults the mouth's lowest
  // point is y 34 and its corners are near y 48.
  p.Fill([&](Vector2 q) { return Sdf::Arc(q, c, radius, 7, 212, 328); }, kFeature);
}

// An open grin: a half disc with teeth along its top and a tongue at its bottom.
void Grin(ShapePainter& p) {
  // q.y - 56 is negative below y 56, so the intersection keeps the lower part of the circle, from
  // y 28 to y 56.
  auto mouth = [](Vector2 q) { return Sdf::Intersect(Sdf::Circle(q, {64, 60}, 32), q.y - 56.0f); };
  p.Fill(mouth, kMouth);
  p.Fill([&](Vector2 q) { return Sdf::Intersect(mouth(q), Sdf::Circle(q, {64, 30}, 15)); }, kTongue);
  // The teeth are the mouth above y 46, a band 10 high; intersecting with the mouth keeps them
  // from spilling onto the face.
  p.Fill([&](Vector2 q) { return Sdf::Intersect(mouth(q), 46.0f - q.y); }, kWhite);
}

void Brows(ShapePainter& p, float tilt) {
  p.Fill([&](Vector2 q) { return Sdf::Capsule(q, {32, 92 - tilt}, {52, 92 + tilt}, 3.5f); }, kFeature);
  p.Fill([&](Vector2 q) { return Sdf::Capsule(q, {76, 92 + tilt}, {96, 92 - tilt}, 3.5f); }, kFeature);
}

void Tear(ShapePainter& p, Vector2 at) {
  const Vector2 top[3] = {{at.x - 7.5f, at.y - 2}, {at.x + 7.5f, at.y - 2}, {at.x, at.y + 16}};
  p.Fill([&](Vector2 q) { return Sdf::Union(Sdf::Circle(q, at, 8), Sdf::Polygon(q, top)); }, kTear);
}

void Add(std::vector<SpriteRecipe>& out, const char* name, std::function<void(ShapePainter&)> draw) {
  // Moving the function into the closure lets the recipe own it after this call; the pivot passes
  // through untouched.
  out.push_back({name, 128, 128, {}, [draw = std::move(draw)](ShapePainter& p, Vector2&) { draw(p); }});
}
}  // namespace

void EmojiArt::AddTo(std::vector<SpriteRecipe>& out) {
  Add(out, "emoji_beaming", [](ShapePainter& p) {
    Face(p);
    ArcEyes(p, true, 74);
    Grin(p);
  });
  Add(out, "emoji_heart_eyes", [](ShapePainter& p) {
    Face(p);
    for (float x : {42.0f, 86.0f}) p.Fill([&](Vector2 q) { return Sdf::Heart(q, {x, 76}, 30); }, kHeart);
    Grin(p);
  });
  Add(out, "emoji_nerd", [](ShapePainter& p) {
    Face(p);
    for (float x : {43.0f, 85.0f}) {
      p.Fill([&](Vector2 q) { return Sdf::Circle(q, {x, 74}, 6); }, kFeature);
      p.Fill([&](Vector2 q) { return Sdf::Stroke(Sdf::Circle(q, {x, 74}, 16), 5); }, kFeature);
    }
    p.Fill([](Vector2 q) { return Sdf::Capsule(q, {59, 76}, {69, 76}, 2.5f); }, kFeature);
    Smile(p, 26, {64, 62});
    for (float x : {59.5f, 68.5f}) {
      p.Fill([&](Vector2 q) { return Sdf::RoundedBox(q, {x, 31}, {5, 6.5f}, 1.5f); }, kFeature);
      p.Fill([&](Vector2 q) { return Sdf::RoundedBox(q, {x, 31.5f}, {3.5f, 5}, 1); }, kWhite);
    }
  });
  Add(out, "emoji_party", [](ShapePainter& p) {
    Face(p, {62, 56}, 52);
    for (float x : {44.0f, 80.0f}) p.Fill([&](Vector2 q) { return Sdf::Arc(q, {x, 62}, 10, 6, 25, 155); }, kFeature);
    Smile(p, 26, {62, 56});
    const Vector2 hat[3] = {{58, 102}, {104, 92}, {104, 126}};
    auto hatShape = [&](Vector2 q) { return Sdf::Polygon(q, hat) - 1.0f; };
    p.Fill(hatShape, Color(0.62f, 0.32f, 0.85f, 1));
    p.Fill([&](Vector2 q) {
      // Adding 200 keeps fmod's input positive, as a negative x would give a negative remainder.
      // The result runs from -7 to 7 every 14 pixels and is 0 at a stripe's middle: x 73 gives 273
      // mod 14 - 7 = 0.
      float stripes = Sdf::Stroke(std::fmod(q.x + 200.0f, 14.0f) - 7.0f, 5.0f);
      return Sdf::Intersect(hatShape(q), stripes);
    }, Color(1.0f, 0.85f, 0.25f, 1));
    p.Fill([](Vector2 q) { return Sdf::Circle(q, {106, 120}, 7); }, Color(0.30f, 0.80f, 0.95f, 1));
    const Color confetti[3] = {{0.30f, 0.80f, 0.40f, 1}, {0.95f, 0.30f, 0.35f, 1}, {0.30f, 0.60f, 0.98f, 1}};
    const Vector2 spots[3] = {{16, 104}, {30, 120}, {118, 70}};
    for (int i = 0; i < 3; ++i) p.Fill([&](Vector2 q) { return Sdf::Circle(q, spots[i], 4.5f); }, confetti[i]);
  });
  Add(out, "emoji_smiling", [](ShapePainter& p) {
    Face(p);
    OvalEyes(p);
    Smile(p);
    for (float x : {30.0f, 98.0f}) {
      p.Fill([&](Vector2 q) { return Sdf::Ellipse(q, {x, 56}, {10, 6}); }, Color(0.98f, 0.45f, 0.40f, 0.35f));
    }
  });
  Add(out, "emoji_crying", [](ShapePainter& p) {
    Face(p);
    Brows(p, -3.5f);
    OvalEyes(p, 72);
    p.Fill([](Vector2 q) { return Sdf::Arc(q, {64, 26}, 20, 7, 40, 140); }, kFeature);
    Tear(p, {88, 50});
  });
  Add(out, "emoji_rolling_eyes", [](ShapePainter& p) {
    Face(p);
    for (float x : {44.0f, 84.0f}) {
      p.Fill([&](Vector2 q) { return Sdf::Ellipse(q, {x, 72}, {14, 16}); }, kFeature);
      p.Fill([&](Vector2 q) { return Sdf::Ellipse(q, {x, 72}, {11, 13}); }, kWhite);
      // The pupil sits 7 above the eye's centre, so its top at y 85.5 passes the white's at y 85
      // and runs into the dark rim.
      p.Fill([&](Vector2 q) { return Sdf::Circle(q, {x + 2, 79}, 6.5f); }, kFeature);
    }
    p.Fill([](Vector2 q) { return Sdf::Capsule(q, {48, 34}, {80, 40}, 3.5f); }, kFeature);
  });
  Add(out, "emoji_loudly_crying", [](ShapePainter& p) {
    Face(p);
    Brows(p, -4.0f);
    ArcEyes(p, false, 70);
    p.Fill([](Vector2 q) { return Sdf::Ellipse(q, {64, 38}, {24, 17}); }, kMouth);
    p.Fill([](Vector2 q) { return Sdf::Intersect(Sdf::Ellipse(q, {64, 38}, {24, 17}), Sdf::Circle(q, {64, 22}, 13)); },
           kTongue);
    // The streams end at y 8, outside the face, whose edge at x 30 is near y 17.
    for (auto [a, b] : {std::pair<Vector2, Vector2>{{40, 68}, {30, 8}}, {{88, 68}, {98, 8}}}) {
      p.Fill([&](Vector2 q) { return Sdf::Capsule(q, a, b, 7); }, Color(kTear.r, kTear.g, kTear.b, 0.92f));
    }
  });
  Add(out, "emoji_weary", [](ShapePainter& p) {
    Face(p);
    Brows(p, -5.0f);
    // Eyes squeezed shut, ">" and "<".
    p.Fill([](Vector2 q) {
      return Sdf::Union(Sdf::Capsule(q, {34, 82}, {50, 74}, 3.5f), Sdf::Capsule(q, {50, 74}, {34, 66}, 3.5f));
    }, kFeature);
    p.Fill([](Vector2 q) {
      return Sdf::Union(Sdf::Capsule(q, {94, 82}, {78, 74}, 3.5f), Sdf::Capsule(q, {78, 74}, {94, 66}, 3.5f));
    }, kFeature);
    // Keeping only the part above y 28 gives a dome with a flat base.
    p.Fill([](Vector2 q) { return Sdf::Intersect(Sdf::Ellipse(q, {64, 28}, {24, 22}), 28.0f - q.y); }, kMouth);
  });
}

}  // namespace content::kit
