/*
 * Renders one glyph of a font through FreeType and copies its bitmap into a mask whose rows run
 * bottom-up. Render measures the outline at a reference size, and RenderAt does the drawing. Both
 * are const yet change the face's size and glyph slot, so threads must not share a rasterizer.
 * When the font failed to load, both return empty masks.
 */
#include "content/kit/ui/GlyphRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace content::kit {

namespace {
FT_Library Library() {
  // Set up once on first use and never released, so faces can be closed at any time; a failed
  // start is kept as null and later fonts fail too.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
    return l;
  }();
  return lib;
}
}  // namespace

GlyphRasterizer::GlyphRasterizer(const std::string& path) {
  FT_Face face = nullptr;
  if (!Library() || FT_New_Face(Library(), path.c_str(), 0, &face) != 0) {
    engine::Log::Error("kit: cannot load the font " + path);
    return;
  }
  face_ = face;
}

GlyphRasterizer::~GlyphRasterizer() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

CoverageMask GlyphRasterizer::RenderAt(char32_t codepoint, int pixelSize) const {
  FT_Face face = static_cast<FT_Face>(face_);
  // Index 0 is the font's missing-glyph picture, which would otherwise be drawn as if it were the
  // icon.
  if (!face || FT_Get_Char_Index(face, codepoint) == 0) return {};
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1)));
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
  const FT_Bitmap& bmp = face->glyph->bitmap;
  int w = static_cast<int>(bmp.width), h = static_cast<int>(bmp.rows);
  CoverageMask mask(w, h);
  for (int row = 0; row < h; ++row) {
    const unsigned char* src = bmp.buffer + static_cast<std::ptrdiff_t>(row) * bmp.pitch;
    for (int col = 0; col < w; ++col) mask.Set(col, h - 1 - row, static_cast<float>(src[col]) / 255.0f);
  }
  return mask;
}

CoverageMask GlyphRasterizer::Render(char32_t codepoint, int boxWidth, int boxHeight) const {
  // Measure the outline at a reference size, then draw once at the size that fits.
  FT_Face face = static_cast<FT_Face>(face_);
  if (!face || FT_Get_Char_Index(face, codepoint) == 0) return {};
  const int reference = 256;
  FT_Set_Pixel_Sizes(face, 0, reference);
  if (FT_Load_Char(face, codepoint, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);
  // FreeType's outline units are 1/64 pixel.
  float w = static_cast<float>(box.xMax - box.xMin) / 64.0f, h = static_cast<float>(box.yMax - box.yMin) / 64.0f;
  if (w <= 0.0f || h <= 0.0f) return {};
  float scale = std::min(static_cast<float>(boxWidth) / (w + 2.0f), static_cast<float>(boxHeight) / (h + 2.0f));
  // A 200 x 150 outline in a 104 x 104 box gives a scale of 104 / 202, so size 131.
  int size = static_cast<int>(std::floor(static_cast<float>(reference) * scale));
  CoverageMask mask = RenderAt(codepoint, size);
  // Rounding of the outline can leave it a pixel over the box.
  while (!mask.empty() && size > 1 && (mask.width() > boxWidth || mask.height() > boxHeight)) {
    mask = RenderAt(codepoint, --size);
  }
  return mask;
}

}  // namespace content::kit
