#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct Pending {
  std::vector<TextLayout::Glyph> glyphs;
  float width = 0.0f;
  int lastBreak = -1;    // index of the last space on the line
  int firstChar = 0;     // the line's first character in the whole text
  float emptySize = 0.0f;  // the size an empty line takes its height from
};

}  // namespace

void TextLayout::Build(const RichText::Parsed& text, const Settings& s, const TextMetrics& metrics) {
  lines_.clear();
  glyphs_.clear();
  width_ = 0.0f;
  height_ = 0.0f;
  float wrapWidth = s.wrap ? s.rect.width : 0.0f;

  struct RawLine {
    std::vector<Glyph> glyphs;
    float width = 0.0f;
    float size = 0.0f;  // the largest font size on the line
    int firstChar = 0;
    int endChar = 0;
  };
  std::vector<RawLine> raw;
  Pending line;
  line.emptySize = s.baseSize;
  auto finish = [&](std::vector<Glyph> glyphs, float width, int firstChar, int endChar, float emptySize) {
    float size = 0.0f;
    for (const Glyph& g : glyphs) size = std::max(size, text.runs[static_cast<std::size_t>(g.run)].size);
    raw.push_back({std::move(glyphs), width, size > 0.0f ? size : emptySize, firstChar, endChar});
  };
  auto reflow = [&](Pending& p) {
    float x = 0.0f;
    p.lastBreak = -1;
    for (std::size_t k = 0; k < p.glyphs.size(); ++k) {
      p.glyphs[k].x = x;
      x += p.glyphs[k].advance;
      if (p.glyphs[k].code == U' ') p.lastBreak = static_cast<int>(k);
    }
    p.width = x;
  };

  int index = 0;
  bool any = false;
  for (int r = 0; r < static_cast<int>(text.runs.size()); ++r) {
    const RichText::Run& run = text.runs[r];
    for (char32_t c : Utf8::Decode(run.text)) {
      int at = index++;
      any = true;
      if (c == U'\n') {
        finish(std::move(line.glyphs), line.width, line.firstChar, at, line.emptySize);
        line = Pending();
        line.firstChar = at + 1;
        line.emptySize = run.size;
        continue;
      }
      if (c == U'\r') continue;
      float advance = metrics.Advance(c, run.size, run.bold, run.italic) + s.characterSpacing;
      Glyph g{c, r, at, line.width, advance};
      if (wrapWidth > 0.0f && !line.glyphs.empty() && c != U' ' && line.width + advance > wrapWidth + 0.001f) {
        if (line.lastBreak >= 0) {
          // Break at the last space; the word after it moves to the next line.
          const Glyph& space = line.glyphs[static_cast<std::size_t>(line.lastBreak)];
          std::vector<Glyph> head(line.glyphs.begin(), line.glyphs.begin() + line.lastBreak);
          float headWidth = head.empty() ? 0.0f : head.back().x + head.back().advance;
          Pending rest;
          rest.glyphs.assign(line.glyphs.begin() + line.lastBreak + 1, line.glyphs.end());
          rest.firstChar = space.index + 1;
          rest.emptySize = run.size;
          finish(std::move(head), headWidth, line.firstChar, space.index, line.emptySize);
          line = std::move(rest);
          reflow(line);
        } else {
          finish(std::move(line.glyphs), line.width, line.firstChar, at, line.emptySize);
          line = Pending();
          line.firstChar = at;
          line.emptySize = run.size;
        }
        g.x = line.width;
      }
      if (c == U' ') line.lastBreak = static_cast<int>(line.glyphs.size());
      line.glyphs.push_back(g);
      line.width += advance;
    }
  }
  if (any) finish(std::move(line.glyphs), line.width, line.firstChar, index, line.emptySize);

  for (const RawLine& l : raw) {
    width_ = std::max(width_, l.width);
    height_ += metrics.LineHeight(l.size) * s.lineSpacing;
  }

  // Keep the lines that fit, then place the block and each line.
  float available = s.rect.height;
  float used = 0.0f;
  std::size_t kept = raw.size();
  if (s.truncate) {
    for (std::size_t k = 0; k < raw.size(); ++k) {
      float h = metrics.LineHeight(raw[k].size) * s.lineSpacing;
      if (used + h > available + 0.001f) {
        kept = k;
        break;
      }
      used += h;
    }
  } else {
    used = height_;
  }
  float ha = TextAnchorFraction(s.alignment, 0);
  float va = TextAnchorFraction(s.alignment, 1);
  float top = s.rect.yMax() - (s.rect.height - used) * va;
  for (std::size_t k = 0; k < kept; ++k) {
    const RawLine& l = raw[k];
    float lineHeight = metrics.LineHeight(l.size) * s.lineSpacing;
    float fontBox = metrics.Ascent(l.size) + metrics.Descent(l.size);
    Line out;
    out.firstGlyph = static_cast<int>(glyphs_.size());
    out.glyphCount = static_cast<int>(l.glyphs.size());
    out.firstChar = l.firstChar;
    out.endChar = l.endChar;
    out.width = l.width;
    out.height = lineHeight;
    out.x = s.rect.xMin() + (s.rect.width - l.width) * ha;
    out.top = top;
    out.baseline = top - (lineHeight - fontBox) * 0.5f - metrics.Ascent(l.size);
    glyphs_.insert(glyphs_.end(), l.glyphs.begin(), l.glyphs.end());
    lines_.push_back(out);
    top -= lineHeight;
  }
}

int TextLayout::RunAt(Vector2 p) const {
  for (const Line& line : lines_) {
    if (p.y > line.top || p.y < line.top - line.height) continue;
    for (int k = 0; k < line.glyphCount; ++k) {
      const Glyph& g = glyphs_[line.firstGlyph + k];
      float x0 = line.x + g.x;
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
    if (p.y >= l.top - l.height) {
      line = &l;
      break;
    }
  }
  for (int k = 0; k < line->glyphCount; ++k) {
    const Glyph& g = glyphs_[static_cast<std::size_t>(line->firstGlyph + k)];
    if (p.x < line->x + g.x + g.advance * 0.5f) return g.index;
  }
  return line->endChar;
}

bool TextLayout::CaretPlace(int index, float& x, float& top, float& height) const {
  if (lines_.empty()) return false;
  const Line* line = &lines_.back();
  for (const Line& l : lines_) {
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
