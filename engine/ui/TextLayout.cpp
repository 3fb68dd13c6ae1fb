/*
 * Breaks parsed runs into lines and answers which run or caret place lies at a point. Build()
 * first collects glyphs and lines with positions relative to each line, then totals the sizes,
 * drops lines that do not fit, and finally places the rest in the rectangle. The glyphs of all
 * lines share one array, and each line refers to its own stretch of it. The queries read what the
 * last Build() left, with y growing upwards.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

void TextLayout::Build(const RichText::Parsed& text, const Settings& s, const TextMetrics& metrics) {
  // The lines are built in place, so that a text no longer than the last one allocates nothing:
  // the glyphs of all lines one after another (a space a line breaks at leaves), and for each
  // line the largest font size on it in `height` until the lines are placed.
  lines_.clear();
  glyphs_.clear();
  width_ = 0.0f;
  height_ = 0.0f;
  // Zero means no wrapping, so a rectangle of zero width leaves lines unbroken too.
  float wrapWidth = s.wrap ? s.rect.width : 0.0f;

  std::size_t lineStart = 0;
  float lineWidth = 0.0f;
  int lastBreak = -1;         // the last space on the line, from its start
  int lineFirstChar = 0;      // the line's first character in the whole text
  float emptySize = s.baseSize;  // the size an empty line takes its height from
  auto finish = [&](std::size_t first, std::size_t count, float width, int firstChar, int endChar) {
    float size = 0.0f;
    for (std::size_t k = first; k < first + count; ++k) {
      size = std::max(size, text.runs[static_cast<std::size_t>(glyphs_[k].run)].size);
    }
    Line l;
    l.firstGlyph = static_cast<int>(first);
    l.glyphCount = static_cast<int>(count);
    l.firstChar = firstChar;
    l.endChar = endChar;
    l.width = width;
    l.height = size > 0.0f ? size : emptySize;
    lines_.push_back(l);
  };
  auto startLine = [&](int firstChar, float size) {
    lineStart = glyphs_.size();
    lineWidth = 0.0f;
    lastBreak = -1;
    lineFirstChar = firstChar;
    emptySize = size;
  };

  int index = 0;
  bool any = false;
  for (int r = 0; r < static_cast<int>(text.runs.size()); ++r) {
    const RichText::Run& run = text.runs[r];
    for (std::size_t i = 0; i < run.text.size();) {
      char32_t c = Utf8::Next(run.text, i);
      // Every character takes an index, including newlines and carriage returns that produce no
      // glyph, so indices count characters of the whole text.
      int at = index++;
      any = true;
      if (c == U'\n') {
        finish(lineStart, glyphs_.size() - lineStart, lineWidth, lineFirstChar, at);
        startLine(at + 1, run.size);
        continue;
      }
      if (c == U'\r') continue;
      float advance = metrics.Advance(c, run.size, run.bold, run.italic) + s.characterSpacing;
      Glyph g{c, r, at, lineWidth, advance};
      // A line needs one glyph before it can break, so a character wider than the rectangle still
      // gets placed. Spaces never cause a break and may hang over the edge. The small tolerance
      // keeps rounding from breaking a line that fits exactly.
      if (wrapWidth > 0.0f && glyphs_.size() > lineStart && c != U' ' && lineWidth + advance > wrapWidth + 0.001f) {
        if (lastBreak >= 0) {
          // Break at the last space; the word after it moves to the next line.
          std::size_t space = lineStart + static_cast<std::size_t>(lastBreak);
          int spaceIndex = glyphs_[space].index;
          // The breaking space is left out of the width. With width 12 and advances of 3, "ab cd"
          // breaks at d, since 12 + 3 > 12: the first line keeps "ab" with width 6, c moves to x 0
          // and d follows at 3.
          float headWidth = lastBreak == 0 ? 0.0f : glyphs_[space - 1].x + glyphs_[space - 1].advance;
          finish(lineStart, static_cast<std::size_t>(lastBreak), headWidth, lineFirstChar, spaceIndex);
          glyphs_.erase(glyphs_.begin() + static_cast<std::ptrdiff_t>(space));
          startLine(spaceIndex + 1, run.size);
          // startLine() put the start at the end of the array, but the glyphs after the erased
          // space already belong to the new line, and the first of them now sits at `space`.
          lineStart = space;
          for (std::size_t k = lineStart; k < glyphs_.size(); ++k) {
            glyphs_[k].x = lineWidth;
            lineWidth += glyphs_[k].advance;
            if (glyphs_[k].code == U' ') lastBreak = static_cast<int>(k - lineStart);
          }
        } else {
          // Without a space the line ends just before this character, which opens the next line,
          // so no character is dropped.
          finish(lineStart, glyphs_.size() - lineStart, lineWidth, lineFirstChar, at);
          startLine(at, run.size);
        }
        g.x = lineWidth;
      }
      if (c == U' ') lastBreak = static_cast<int>(glyphs_.size() - lineStart);
      glyphs_.push_back(g);
      lineWidth += advance;
    }
  }
  // A trailing newline leaves an empty last line: "a\n" gives two lines. Text without characters
  // gives none, and a height of 0.
  if (any) finish(lineStart, glyphs_.size() - lineStart, lineWidth, lineFirstChar, index);

  // Totalled before truncation, so width() and height() describe the whole text even when lines
  // are dropped below.
  for (const Line& l : lines_) {
    width_ = std::max(width_, l.width);
    height_ += metrics.LineHeight(l.height) * s.lineSpacing;
  }

  // Keep the lines that fit, then place the block and each line.
  float available = s.rect.height;
  float used = 0.0f;
  std::size_t kept = lines_.size();
  if (s.truncate) {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
      float h = metrics.LineHeight(lines_[k].height) * s.lineSpacing;
      // The first line that does not fit ends the block, even if a later, smaller one would. With
      // a height of 30 and lines of 14, two are kept and `used` is 28.
      if (used + h > available + 0.001f) {
        kept = k;
        break;
      }
      used += h;
    }
  } else {
    used = height_;
  }
  lines_.resize(kept);
  // Glyphs are stored in line order, so cutting after the last kept line removes exactly those of
  // the dropped lines. Zero is handled apart because back() needs a line.
  glyphs_.resize(kept == 0 ? 0 : static_cast<std::size_t>(lines_.back().firstGlyph + lines_.back().glyphCount));
  float ha = TextAnchorFraction(s.alignment, 0);
  float va = TextAnchorFraction(s.alignment, 1);
  // The free height is shared out by the anchor: 100 high with 28 used starts a middle block 36
  // below the top. Overflowing text makes it negative, and a middle block sticks out equally at
  // both ends.
  float top = s.rect.yMax() - (s.rect.height - used) * va;
  for (Line& l : lines_) {
    // Until here l.height held a font size; it is read before being replaced by the line's real
    // height.
    float size = l.height;
    float lineHeight = metrics.LineHeight(size) * s.lineSpacing;
    float fontBox = metrics.Ascent(size) + metrics.Descent(size);
    l.height = lineHeight;
    l.x = s.rect.xMin() + (s.rect.width - l.width) * ha;
    l.top = top;
    // Extra line height is split evenly around the font box. With line height 20, ascent 12 and
    // descent 4, the baseline lies 2 + 12 = 14 below the top.
    l.baseline = top - (lineHeight - fontBox) * 0.5f - metrics.Ascent(size);
    top -= lineHeight;
  }
}

int TextLayout::RunAt(Vector2 p) const {
  for (const Line& line : lines_) {
    if (p.y > line.top || p.y < line.top - line.height) continue;
    for (int k = 0; k < line.glyphCount; ++k) {
      const Glyph& g = glyphs_[line.firstGlyph + k];
      float x0 = line.x + g.x;
      // The right edge is excluded, so a point between two touching glyphs belongs to the right
      // one.
      if (p.x >= x0 && p.x < x0 + g.advance) return g.run;
    }
  }
  return -1;
}

}  // namespace engine

namespace engine {

int TextLayout::CaretIndexAt(Vector2 p) const {
  if (lines_.empty()) return 0;
  const Line* line = &lines_.back();
  for (const Line& l : lines_) {
    // Only the bottom edge is tested, so a point above the text takes the first line, and one
    // below it keeps the last.
    if (p.y >= l.top - l.height) {
      line = &l;
      break;
    }
  }
  for (int k = 0; k < line->glyphCount; ++k) {
    const Glyph& g = glyphs_[static_cast<std::size_t>(line->firstGlyph + k)];
    // For a glyph at 10 with advance 8 the middle is 14: a point at 13 puts the caret before it,
    // one at 15 moves on.
    if (p.x < line->x + g.x + g.advance * 0.5f) return g.index;
  }
  return line->endChar;
}

bool TextLayout::CaretPlace(int index, float& x, float& top, float& height) const {
  if (lines_.empty()) return false;
  const Line* line = &lines_.back();
  for (const Line& l : lines_) {
    // Where a line broke inside a word, its endChar equals the next line's firstChar, and the
    // caret stands at the end of the upper line. An index beyond the last line stays at that
    // line's end.
    if (index <= l.endChar) {
      line = &l;
      break;
    }
  }
  x = line->x + line->width;
  for (int k = 0; k < line->glyphCount; ++k) {
    const Glyph& g = glyphs_[static_cast<std::size_t>(line->firstGlyph + k)];
    if (g.index >= index) {
      x = line->x + g.x;
      break;
    }
  }
  top = line->top;
  height = line->height;
  return true;
}

}  // namespace engine
