#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextMetrics;

// Runs of text placed in a rectangle: broken into lines (at newlines, and at spaces when a line
// would grow wider than the rectangle and wrapping is on; a word wider than a line breaks between
// characters), each line aligned, the block aligned vertically and, when truncating, cut to the
// lines that fit.
class TextLayout {
 public:
  struct Settings {
    Rect rect;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;  // drop lines below the rectangle
    float lineSpacing = 1.0f;
    float characterSpacing = 0.0f;  // extra canvas units after every character
    float baseSize = 14.0f;         // the size of an empty line
  };
  struct Glyph {
    char32_t code = 0;
    int run = 0;
    int byteStart = 0;  // within the run's text
    int byteLength = 0;
    float x = 0.0f;  // from the line's left end
    float advance = 0.0f;
  };
  struct Line {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f;         // left end, in the rectangle's space
    float top = 0.0f;       // top of the line box
    float baseline = 0.0f;  // y of the baseline
  };

  void Build(const RichText::Parsed& text, const Settings& settings, const TextMetrics& metrics);

  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  // The widest line and the height of all lines (before truncation).
  float width() const { return width_; }
  float height() const { return height_; }

  // The run of the character under a point of the rectangle's space, or -1.
  int RunAt(Vector2 point) const;

 private:
  std::vector<Line> lines_;
  std::vector<Glyph> glyphs_;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace engine
