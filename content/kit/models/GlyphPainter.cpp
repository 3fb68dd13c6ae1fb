/*
 * Rasterises line-drawn characters, discs and rings into a texture by distance: the drawing
 * methods measure how far a pixel centre lies from the shape, turn that into a coverage across a
 * one-pixel ramp, and hand it to Blend. DrawGlyph gets its polylines from Strokes and measures
 * them with SegmentDistance. Blend alone writes pixels and drops those outside the texture, so the
 * drawing loops may run past its borders. The stroke table is built on first use and stays
 * constant after that.
 */
#include "content/kit/models/GlyphPainter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/math/Mathf.h"

namespace content::kit {

using engine::Color;
using engine::Vector2;

namespace {

using Strokes = std::vector<std::vector<Vector2>>;

// An entry is a list of polylines in the unit box, and a new inner list lifts the pen: '1' is a
// flag and stem in one line, then a separate foot.
const std::map<char, Strokes>& Table() {
  static const std::map<char, Strokes> table = {
      {'0', {{{0.22f, 0.1f}, {0.78f, 0.1f}, {0.78f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.1f}}}},
      {'1', {{{0.3f, 0.74f}, {0.52f, 0.9f}, {0.52f, 0.1f}}, {{0.3f, 0.1f}, {0.74f, 0.1f}}}},
      {'2', {{{0.22f, 0.9f}, {0.78f, 0.9f}, {0.78f, 0.52f}, {0.22f, 0.48f}, {0.22f, 0.1f}, {0.8f, 0.1f}}}},
      {'3', {{{0.22f, 0.9f}, {0.78f, 0.9f}, {0.78f, 0.1f}, {0.22f, 0.1f}}, {{0.4f, 0.5f}, {0.78f, 0.5f}}}},
      {'4', {{{0.22f, 0.9f}, {0.22f, 0.42f}, {0.82f, 0.42f}}, {{0.64f, 0.9f}, {0.64f, 0.1f}}}},
      {'5', {{{0.78f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.52f}, {0.78f, 0.52f}, {0.78f, 0.1f}, {0.22f, 0.1f}}}},
      {'6', {{{0.78f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.1f}, {0.78f, 0.1f}, {0.78f, 0.5f}, {0.22f, 0.5f}}}},
      {'7', {{{0.2f, 0.9f}, {0.8f, 0.9f}, {0.44f, 0.1f}}}},
      {'8', {{{0.22f, 0.1f}, {0.78f, 0.1f}, {0.78f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.1f}}, {{0.22f, 0.52f}, {0.78f, 0.52f}}}},
      {'9', {{{0.78f, 0.5f}, {0.22f, 0.5f}, {0.22f, 0.9f}, {0.78f, 0.9f}, {0.78f, 0.1f}, {0.22f, 0.1f}}}},
      {'B', {{{0.25f, 0.1f}, {0.25f, 0.9f}, {0.68f, 0.9f}, {0.7f, 0.54f}, {0.25f, 0.52f}},
             {{0.25f, 0.52f}, {0.78f, 0.5f}, {0.78f, 0.1f}, {0.25f, 0.1f}}}},
      {'G', {{{0.8f, 0.9f}, {0.2f, 0.9f}, {0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.48f}, {0.52f, 0.48f}}}},
      {'H', {{{0.22f, 0.1f}, {0.22f, 0.9f}}, {{0.78f, 0.1f}, {0.78f, 0.9f}}, {{0.22f, 0.5f}, {0.78f, 0.5f}}}},
      {'K', {{{0.24f, 0.1f}, {0.24f, 0.9f}}, {{0.78f, 0.9f}, {0.26f, 0.46f}, {0.8f, 0.1f}}}},
      {'L', {{{0.28f, 0.9f}, {0.28f, 0.1f}, {0.78f, 0.1f}}}},
      {'M', {{{0.16f, 0.1f}, {0.16f, 0.9f}, {0.5f, 0.45f}, {0.84f, 0.9f}, {0.84f, 0.1f}}}},
      {'P', {{{0.25f, 0.1f}, {0.25f, 0.9f}, {0.76f, 0.9f}, {0.76f, 0.48f}, {0.25f, 0.48f}}}},
      {'R', {{{0.25f, 0.1f}, {0.25f, 0.9f}, {0.76f, 0.9f}, {0.76f, 0.5f}, {0.25f, 0.5f}}, {{0.46f, 0.5f}, {0.8f, 0.1f}}}},
      {'S', {{{0.8f, 0.9f}, {0.22f, 0.9f}, {0.22f, 0.52f}, {0.78f, 0.52f}, {0.78f, 0.1f}, {0.2f, 0.1f}}}},
      {'V', {{{0.18f, 0.9f}, {0.5f, 0.1f}, {0.82f, 0.9f}}}},
      {'Z', {{{0.2f, 0.9f}, {0.8f, 0.9f}, {0.2f, 0.1f}, {0.8f, 0.1f}}}},
  };
  return table;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = ab.x * ab.x + ab.y * ab.y;
  // The projection onto the line is clamped to the segment, which rounds the stroke ends. Where
  // both points coincide the length is zero, so t stays 0 and the distance to a is used instead of
  // a division by zero.
  float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  Vector2 q(a.x + ab.x * t - p.x, a.y + ab.y * t - p.y);
  return std::sqrt(q.x * q.x + q.y * q.y);
}

}  // namespace

const Strokes& GlyphPainter::Strokes(char glyph) {
  // Qualified because the bare name means the method in here. Being static, it outlives the
  // reference handed out for an unknown glyph.
  static const content::kit::Strokes none;
  const auto& t = Table();
  auto it = t.find(glyph);
  return it == t.end() ? none : it->second;
}

void GlyphPainter::Blend(engine::Texture2D& texture, int x, int y, Color color, float coverage) {
  if (coverage <= 0.0f || x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return;
  float a = color.a * std::min(coverage, 1.0f);
  Color d = texture.GetPixel(x, y);
  // Source-over with colours not premultiplied by alpha, hence the division by outA. Half coverage
  // of an opaque colour on an empty pixel gives alpha 0.5 and the colour unchanged; on an opaque
  // pixel it gives alpha 1 and an even mix.
  float outA = a + d.a * (1.0f - a);
  if (outA <= 0.0f) return;
  Color o((color.r * a + d.r * d.a * (1.0f - a)) / outA, (color.g * a + d.g * d.a * (1.0f - a)) / outA,
          (color.b * a + d.b * d.a * (1.0f - a)) / outA, outA);
  texture.SetPixel(x, y, o);
}

void GlyphPainter::DrawGlyph(engine::Texture2D& texture, char glyph, engine::Rect box, float strokeWidth, Color fill,
                             float outlineWidth, Color outline) {
  const auto& strokes = Strokes(glyph);
  if (strokes.empty()) return;
  // Both widths scale with the box height alone, so a narrow box squeezes the letter but not its
  // strokes. With height 100, stroke 0.16 and outline 0.04, half is 8 and edge is 12 pixels.
  float half = strokeWidth * box.height * 0.5f;
  float edge = half + outlineWidth * box.height;
  auto toPixels = [&](Vector2 p) { return Vector2(box.x + p.x * box.width, box.y + p.y * box.height); };
  int x0 = static_cast<int>(std::floor(box.x - edge)), x1 = static_cast<int>(std::ceil(box.x + box.width + edge));
  int y0 = static_cast<int>(std::floor(box.y - edge)), y1 = static_cast<int>(std::ceil(box.y + box.height + edge));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      float d = 1e9f;
      for (const auto& line : strokes) {
        for (std::size_t i = 0; i + 1 < line.size(); ++i) d = std::min(d, SegmentDistance(p, toPixels(line[i]), toPixels(line[i + 1])));
      }
      // The outline goes first so that the fill covers its middle. With half = 8 the fill is full
      // up to a distance of 7.5, half at 8 and gone at 8.5.
      if (outlineWidth > 0.0f) Blend(texture, x, y, outline, edge - d + 0.5f);
      Blend(texture, x, y, fill, half - d + 0.5f);
    }
  }
}

void GlyphPainter::DrawDisc(engine::Texture2D& texture, Vector2 centre, float radius, Color color) {
  // One pixel of margin on each side leaves room for the soft rim, which reaches half a pixel
  // beyond the radius.
  for (int y = static_cast<int>(centre.y - radius - 1); y <= static_cast<int>(centre.y + radius + 1); ++y) {
    for (int x = static_cast<int>(centre.x - radius - 1); x <= static_cast<int>(centre.x + radius + 1); ++x) {
      float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
      Blend(texture, x, y, color, radius - std::sqrt(dx * dx + dy * dy) + 0.5f);
    }
  }
}

void GlyphPainter::DrawRing(engine::Texture2D& texture, Vector2 centre, float radius, float width, Color color) {
  for (int y = static_cast<int>(centre.y - radius - 1); y <= static_cast<int>(centre.y + radius + 1); ++y) {
    for (int x = static_cast<int>(centre.x - radius - 1); x <= static_cast<int>(centre.x + radius + 1); ++x) {
      float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
      float d = std::sqrt(dx * dx + dy * dy);
      // The band runs from radius - width to radius, and the lower of the two edge coverages wins.
      // For radius 20 and width 4, a distance of 18 gives 1, while 16 and 20 give 0.5.
      float inner = d - (radius - width) + 0.5f, outer = radius - d + 0.5f;
      Blend(texture, x, y, color, std::min(std::clamp(inner, 0.0f, 1.0f), std::clamp(outer, 0.0f, 1.0f)));
    }
  }
}

}  // namespace content::kit
