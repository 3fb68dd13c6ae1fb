#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace content::kit {

// Draws the kit's block letters and digits (thick strokes with an outline, as on jerseys) and
// simple round shapes into textures, anti-aliased, over what the texture holds.
class GlyphPainter {
 public:
  // The strokes of a digit or capital letter in a unit box (y up); empty for others.
  static const std::vector<std::vector<engine::Vector2>>& Strokes(char glyph);

  // `box` in pixels; the stroke width is a fraction of the box height.
  static void DrawGlyph(engine::Texture2D& texture, char glyph, engine::Rect box, float strokeWidth, engine::Color fill,
                        float outlineWidth, engine::Color outline);
  static void DrawDisc(engine::Texture2D& texture, engine::Vector2 centre, float radius, engine::Color color);
  static void DrawRing(engine::Texture2D& texture, engine::Vector2 centre, float radius, float width, engine::Color color);

 private:
  static void Blend(engine::Texture2D& texture, int x, int y, engine::Color color, float coverage);
};

}  // namespace content::kit
