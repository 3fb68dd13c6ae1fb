/*
 * Keeps the clip stack and turns quads and text into indexed triangles, which go to the
 * DrawTriangles of a derived painter. A text run is gathered into the reused member buffers and
 * drawn in one call with the font's atlas.
 */
#include "engine/render/Painter2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Painter2D::PushClipRect(Rect rect) {
  if (!clips_.empty()) {
    Rect c = clips_.back();
    float x0 = std::max(c.xMin(), rect.xMin()), y0 = std::max(c.yMin(), rect.yMin());
    float x1 = std::min(c.xMax(), rect.xMax()), y1 = std::min(c.yMax(), rect.yMax());
    // Rects that don't overlap give a zero-sized clip, not a negative one: x from 50 to 20 becomes
    // 50 to 50.
    rect = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(rect);
  OnClipChanged();
}

void Painter2D::PopClipRect() {
  // A pop too many is ignored and sends no change notice.
  if (clips_.empty()) return;
  clips_.pop_back();
  OnClipChanged();
}

Rect Painter2D::clipRect() const {
  if (!clips_.empty()) return clips_.back();
  Vector2Int s = size();
  return Rect(0, 0, static_cast<float>(s.x), static_cast<float>(s.y));
}

void Painter2D::DrawQuad(Rect rect, Color color, const Texture* texture, Rect uv) {
  const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMax()},
                              {rect.xMax(), rect.yMin()}};
  DrawQuad(corners, color, texture, uv);
}

void Painter2D::DrawQuad(const Vector2 corners[4], Color color, const Texture* texture, Rect uv) {
  Color32 c(color);
  const Vertex2D v[4] = {{corners[0], {uv.xMin(), uv.yMin()}, c},
                         {corners[1], {uv.xMin(), uv.yMax()}, c},
                         {corners[2], {uv.xMax(), uv.yMax()}, c},
                         {corners[3], {uv.xMax(), uv.yMin()}, c}};
  // Two triangles share the diagonal from corner 0 to corner 2.
  static const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(v, 4, idx, 6, texture);
}

float Painter2D::DrawText(std::string_view utf8, Vector2 origin, const TextStyle& style) {
  Font& font = Font::For(style);
  textVertices_.clear();
  textIndices_.clear();
  Color32 c(style.color);
  const float shear = style.italic ? 0.2f : 0.0f;
  float pen = origin.x;
  const float baseline = std::round(origin.y);  // whole pixels keep glyphs sharp
  // There is no increment here because NextCodepoint moves i past what it reads, so skipping a
  // missing glyph still makes progress.
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp = Font::NextCodepoint(utf8, i);
    const Glyph* g = font.GetGlyph(cp, style.size);
    if (!g) continue;
    if (g->size.x > 0.0f && g->size.y > 0.0f) {
      float x0 = std::round(pen + g->bearing.x), top = baseline + g->bearing.y;
      float bottom = top - g->size.y, x1 = x0 + g->size.x;
      // Italics slant about the baseline: an edge 10 pixels above it shifts 2 right, one below it
      // shifts left.
      float sb = (bottom - baseline) * shear, st = (top - baseline) * shear;
      auto base = static_cast<std::uint32_t>(textVertices_.size());
      textVertices_.push_back({{x0 + sb, bottom}, {g->uv.xMin(), g->uv.yMin()}, c});
      textVertices_.push_back({{x0 + st, top}, {g->uv.xMin(), g->uv.yMax()}, c});
      textVertices_.push_back({{x1 + st, top}, {g->uv.xMax(), g->uv.yMax()}, c});
      textVertices_.push_back({{x1 + sb, bottom}, {g->uv.xMax(), g->uv.yMin()}, c});
      textIndices_.insert(textIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Glyphs without an area still move the pen. It stays unrounded, so rounding errors don't add
    // up along the run.
    pen += g->advance;
  }
  // Looking up glyphs can change the atlas, so it is applied once, before the draw that samples
  // it.
  font.ApplyIfDirty();
  if (!textIndices_.empty()) {
    DrawTriangles(textVertices_.data(), textVertices_.size(), textIndices_.data(), textIndices_.size(), font.atlas().get());
  }
  return pen - origin.x;
}

}  // namespace engine
