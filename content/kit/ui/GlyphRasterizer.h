#pragma once

#include <string>

#include "content/kit/ui/CoverageMask.h"

namespace content::kit {

// Draws single glyphs of a font file (the icon font, the game font) as coverage masks, scaled to
// fit a box: the way icons become pictures.
class GlyphRasterizer {
 public:
  explicit GlyphRasterizer(const std::string& path);
  ~GlyphRasterizer();
  GlyphRasterizer(const GlyphRasterizer&) = delete;
  GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

  bool valid() const { return face_ != nullptr; }
  // The glyph as large as fits `boxWidth` x `boxHeight` pixels keeping its shape; empty when the
  // font lacks it.
  CoverageMask Render(char32_t codepoint, int boxWidth, int boxHeight) const;

 private:
  CoverageMask RenderAt(char32_t codepoint, int pixelSize) const;
  void* face_ = nullptr;  // FT_Face
};

}  // namespace content::kit
