/*
 * Lays text out as textured quads, one per visible glyph, and caches the result. Setters that
 * affect the layout only mark the cache invalid; the next localBounds or Geometry call rebuilds
 * it, so several changes in a frame cost one layout. Rebuild works in pixels at the raster size,
 * scales to object units as it emits vertices, and finally has the font apply its atlas changes.
 */
#include "engine/render/WorldText.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/tween/TweenText.h"

namespace engine {

namespace {
// Glyphs are rasterised at this pixel size and scaled to the font size.
constexpr float kRasterSize = 48.0f;
}  // namespace

void WorldText::SetText(std::string value) {
  // Setting the same text again keeps the cached layout.
  if (value == text_) return;
  text_ = std::move(value);
  Dirty();
}

// Colour is not baked into the vertices, so neither this nor SetAlpha invalidates the layout.
void WorldText::SetColor(Color value) { color_ = value; }

void WorldText::SetAlpha(float value) { color_.a = value; }

void WorldText::SetFontSize(float value) {
  // Zero, negative and NaN sizes all become 0, for which Rebuild emits nothing.
  fontSize_ = value > 0.0f ? value : 0.0f;
  Dirty();
}

void WorldText::SetBold(bool value) {
  bold_ = value;
  Dirty();
}

void WorldText::SetAlignment(Alignment value) {
  alignment_ = value;
  Dirty();
}

void WorldText::SetLineSpacing(float value) {
  lineSpacing_ = value;
  Dirty();
}

void WorldText::SetRichText(bool value) {
  richText_ = value;
  Dirty();
}

void WorldText::SetMaxVisibleCharacters(int count) {
  // Any negative count means no limit, while 0 hides all the text.
  maxVisible_ = count < 0 ? -1 : count;
  Dirty();
}

int WorldText::characterCount() const { return TweenText::VisibleLength(text_, richText_); }

Bounds WorldText::localBounds() const {
  Rebuild();
  return cache_->bounds;
}

const Texture* WorldText::atlas() const {
  Font& font = bold_ ? Font::Bold() : Font::Regular();
  return font.atlas().get();
}

const GeometryBuffer* WorldText::Geometry() const {
  Rebuild();
  return cache_->geometry.indices.empty() ? nullptr : &cache_->geometry;
}

void WorldText::Rebuild() const {
  Font& font = bold_ ? Font::Bold() : Font::Regular();
  // Glyphs added by other texts move none of these; a replaced face comes with a new atlas.
  if (cache_->valid && cache_->face == &font && cache_->atlas == font.atlas().get()) return;
  Cache& c = *cache_;
  GeometryBuffer& g = c.geometry;
  // The id stays the same across rebuilds while the version changes, marking new content in the
  // same buffer.
  g.id = static_cast<std::uint64_t>(GetInstanceID());
  g.version = NextContentVersion();
  g.vertices.clear();
  g.indices.clear();
  g.submeshes.clear();
  c.bounds = Bounds();
  c.face = &font;
  // Set before the early return below, so an empty result is cached too.
  c.valid = true;
  // Noted before any glyph is requested: should adding one replace the atlas, the pointers differ
  // and the next call rebuilds.
  c.atlas = font.atlas().get();
  if (!font.valid() || fontSize_ <= 0.0f) return;

  std::u32string chars = Font::DecodeUtf8(TweenText::WithoutTags(text_, richText_));
  // The limit counts code points after tags are removed, line breaks included.
  if (maxVisible_ >= 0 && static_cast<std::size_t>(maxVisible_) < chars.size()) chars.resize(maxVisible_);
  // Object units per raster pixel: at font size 2 this is 2 / 48, so a 24-pixel advance covers 1
  // unit.
  const float unit = fontSize_ / kRasterSize;
  const float ascent = font.Ascender(kRasterSize), descent = font.Descender(kRasterSize);
  const float lineStep = font.LineHeight(kRasterSize) * lineSpacing_;

  // Line widths first, for the alignment; lines of the full text, so a typed line keeps its place.
  std::u32string all = Font::DecodeUtf8(TweenText::WithoutTags(text_, richText_));
  // One width per line, starting with one even for empty text. The shown characters are a prefix
  // of the full text, so their line index stays within this list.
  std::vector<float> widths(1, 0.0f);
  for (char32_t ch : all) {
    if (ch == U'\n') {
      widths.push_back(0.0f);
    } else {
      widths.back() += font.Advance(ch, kRasterSize);
    }
  }
  // Descent is added as a positive distance. With ascent 44, descent 12 and a step of 56, two
  // lines are 112 high: top is 56, the baselines fall at 12 and -44, and the bottom is -56,
  // centred on the origin.
  const float blockHeight = ascent + descent + lineStep * static_cast<float>(widths.size() - 1);
  const float top = blockHeight * 0.5f;

  const Color32 col(255, 255, 255, 255);  // the colour is the draw's tint
  std::size_t line = 0;
  float pen = 0.0f;
  auto lineStart = [&](std::size_t l) {
    float w = widths[l];
    return alignment_ == Alignment::Left ? 0.0f : alignment_ == Alignment::Center ? -w * 0.5f : -w;
  };
  pen = lineStart(0);
  // Inverted extremes, so the first quad replaces them; they reach the bounds only if a quad was
  // made.
  Vector3 mn(1e30f, 1e30f, 0), mx(-1e30f, -1e30f, 0);
  for (char32_t ch : chars) {
    if (ch == U'\n') {
      ++line;
      pen = lineStart(line);
      continue;
    }
    const Glyph* glyph = font.GetGlyph(ch, kRasterSize);
    if (!glyph) continue;
    float baseline = top - ascent - lineStep * static_cast<float>(line);
    // A glyph without area, such as a space, makes no quad but still moves the pen.
    if (glyph->size.x > 0.0f && glyph->size.y > 0.0f) {
      float x0 = (pen + glyph->bearing.x) * unit, x1 = x0 + glyph->size.x * unit;
      float y1 = (baseline + glyph->bearing.y) * unit, y0 = y1 - glyph->size.y * unit;
      auto base = static_cast<std::uint32_t>(g.vertices.size());
      const Vector3 n(0, 0, -1);
      g.vertices.push_back({{x0, y0, 0}, n, {glyph->uv.xMin(), glyph->uv.yMin()}, col});
      g.vertices.push_back({{x0, y1, 0}, n, {glyph->uv.xMin(), glyph->uv.yMax()}, col});
      g.vertices.push_back({{x1, y1, 0}, n, {glyph->uv.xMax(), glyph->uv.yMax()}, col});
      g.vertices.push_back({{x1, y0, 0}, n, {glyph->uv.xMax(), glyph->uv.yMin()}, col});
      // Two triangles share the diagonal from bottom-left to top-right.
      g.indices.insert(g.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      mn = Vector3::Min(mn, {x0, y0, 0});
      mx = Vector3::Max(mx, {x1, y1, 0});
    }
    pen += glyph->advance;
  }
  if (!g.indices.empty()) {
    g.submeshes.push_back({0, static_cast<std::uint32_t>(g.indices.size())});
    c.bounds.SetMinMax(mn, mx);
  }
  // Glyphs added here reach the atlas's pixels before the pass draws them.
  font.ApplyIfDirty();
}

}  // namespace engine
