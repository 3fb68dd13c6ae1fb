#pragma once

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
    int index = 0;  // the character's place in the whole text (newlines count)
    float x = 0.0f;  // from the line's left end
    float advance = 0.0f;
  };
  struct Line {
    int firstGlyph = 0;
    int glyphCount = 0;
    // The characters of the line: from its first to just before the one that ends it (the
    // newline, the space it broke at, or the end of the text).
    int firstChar = 0;
    int endChar = 0;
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
  // The caret place (a character index) nearest to a point: on the line under it (or the
  // nearest line), before the character whose near half holds it.
  int CaretIndexAt(Vector2 point) const;
  // Where a caret before character `index` stands: x, the line's top and height. False without lines.
  bool CaretPlace(int index, float& x, float& top, float& height) const;

 private:
  std::vector<Line> lines_;
  std::vector<Glyph> glyphs_;
  float width_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace engine
