#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

// One code point from `s` at `i`; malformed bytes read as themselves, one byte each.
char32_t DecodeUtf8(std::string_view s, std::size_t i, int& length) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  auto cont = [&](std::size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0 && cont(i + 1)) {
    length = 2;
    return (static_cast<char32_t>(b0 & 0x1F) << 6) | (byte(i + 1) & 0x3F);
  }
  if ((b0 & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
    length = 3;
    return (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(byte(i + 1) & 0x3F) << 6) |
           (byte(i + 2) & 0x3F);
  }
  if ((b0 & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
    length = 4;
    return (static_cast<char32_t>(b0 & 0x07) << 18) | (static_cast<char32_t>(byte(i + 1) & 0x3F) << 12) |
           (static_cast<char32_t>(byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
  }
  length = 1;
  return b0;
}

struct Pending {
  std::vector<TextLayout::Glyph> glyphs;
  std::vector<float> sizes;
  float width = 0.0f;
  int lastBreak = -1;  // index of the last space on the line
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
  };
  std::vector<RawLine> raw;
  Pending line;
  auto lineSize = [&](const std::vector<float>& sizes) {
    float size = 0.0f;
    for (float v : sizes) size = std::max(size, v);
    return size > 0.0f ? size : s.baseSize;
  };
  auto finish = [&](std::vector<Glyph> glyphs, const std::vector<float>& sizes, float width) {
    raw.push_back({std::move(glyphs), width, lineSize(sizes)});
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

  for (int r = 0; r < static_cast<int>(text.runs.size()); ++r) {
    const RichText::Run& run = text.runs[r];
    std::string_view str = run.text;
    for (std::size_t i = 0; i < str.size();) {
      int len = 1;
      char32_t c = DecodeUtf8(str, i, len);
      if (c == U'\n') {
        finish(std::move(line.glyphs), line.sizes, line.width);
        line = Pending();
        // An empty line still has the height of the run it is in.
        line.sizes.push_back(run.size);
        i += len;
        continue;
      }
      if (c == U'\r') {
        i += len;
        continue;
      }
      float advance = metrics.Advance(c, run.size, run.bold, run.italic) + s.characterSpacing;
      Glyph g{c, r, static_cast<int>(i), len, line.width, advance};
      if (wrapWidth > 0.0f && !line.glyphs.empty() && c != U' ' && line.width + advance > wrapWidth + 0.001f) {
        if (line.lastBreak >= 0) {
          // Break after the last space; the word after it moves to the next line.
          std::vector<Glyph> head(line.glyphs.begin(), line.glyphs.begin() + line.lastBreak);
          std::vector<float> headSizes(line.sizes.begin(), line.sizes.begin() + line.lastBreak);
          float headWidth = head.empty() ? 0.0f : head.back().x + head.back().advance;
          Pending rest;
          rest.glyphs.assign(line.glyphs.begin() + line.lastBreak + 1, line.glyphs.end());
          rest.sizes.assign(line.sizes.begin() + line.lastBreak + 1, line.sizes.end());
          finish(std::move(head), headSizes, headWidth);
          line = std::move(rest);
          reflow(line);
        } else {
          finish(std::move(line.glyphs), line.sizes, line.width);
          line = Pending();
        }
        g.x = line.width;
      }
      if (c == U' ') line.lastBreak = static_cast<int>(line.glyphs.size());
      line.glyphs.push_back(g);
      line.sizes.push_back(run.size);
      line.width += advance;
      i += len;
    }
  }
  if (!line.glyphs.empty() || !raw.empty() || !line.sizes.empty()) finish(std::move(line.glyphs), line.sizes, line.width);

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
