/*
 * Rasterises glyphs with FreeType into one 1024-pixel-square atlas per face and measures text from
 * the same cached glyphs. Measuring decodes UTF-8 and asks GetGlyph for each code point's advance,
 * so it fills the atlas as a side effect; new pixels wait in the texture's data until ApplyIfDirty
 * applies them. The regular and bold faces live in two function-local slots, created on first use
 * or swapped by SetDefaultFaces. Without a loaded face, the line metrics fall back to fixed
 * fractions of the size.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kAtlasSize = 1024;
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The lambda runs once, so a failed start is remembered as null and logged once; each Font built
// afterwards then fails in its constructor's null check.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      Log::Error("FreeType could not start");
      return static_cast<FT_Library>(nullptr);
    }
    return l;
  }();
  return lib;
}

// Rounds and clamps to 1..512 so that close sizes share cache entries: 13.6 and 14.2 both give 14,
// and 0 gives 1.
int PixelSize(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, 512); }

std::unique_ptr<Font>& RegularSlot() {
  static std::unique_ptr<Font> font;
  return font;
}

std::unique_ptr<Font>& BoldSlot() {
  static std::unique_ptr<Font> font;
  return font;
}

// The new font is built before the slot is touched, so a failed load leaves the old face in place.
// The fallback is loaded for an empty slot, so the slot is filled on return.
void Replace(std::unique_ptr<Font>& slot, const std::string& path, const char* fallback) {
  if (slot && slot->path() == path) return;
  auto font = std::make_unique<Font>(path);
  if (font->valid()) {
    slot = std::move(font);
  } else if (!slot) {
    slot = std::make_unique<Font>(fallback);
  }
}
}  // namespace

Font& Font::Regular() {
  auto& slot = RegularSlot();
  if (!slot) slot = std::make_unique<Font>(kRegularPath);
  return *slot;
}

Font& Font::Bold() {
  auto& slot = BoldSlot();
  if (!slot) slot = std::make_unique<Font>(kBoldPath);
  return *slot;
}

void Font::SetDefaultFaces(const std::string& regularPath, const std::string& boldPath) {
  Replace(RegularSlot(), regularPath, kRegularPath);
  Replace(BoldSlot(), boldPath, kBoldPath);
}

float Font::MeasureWidth(std::string_view utf8, const TextStyle& style) { return For(style).Measure(utf8, style.size); }

Font::Font(const std::string& path) : path_(path) {
  atlas_ = std::make_shared<Texture2D>(kAtlasSize, kAtlasSize, "Font Atlas");
  // White even where alpha is 0, so filtering across a glyph's edge fades its coverage without
  // darkening its colour.
  atlas_->Fill(Color(1, 1, 1, 0));
  atlas_->SetWrapMode(TextureWrapMode::Clamp);
  atlas_->Apply();
  FT_Library lib = Library();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
    Log::Error("cannot load the font " + path);
    return;
  }
  face_ = face;
}

Font::~Font() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

// Packs glyphs left to right on shelves with a one-pixel gap: a glyph 10 wide placed at x 1 puts
// the next at 12. One that does not fit opens a new shelf past the tallest glyph of the last.
bool Font::Place(int w, int h, int& x, int& y) {
  if (w + 2 > kAtlasSize || h + 2 > kAtlasSize) return false;
  if (shelfX_ + w + 1 > kAtlasSize) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + 1 > kAtlasSize) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// The pointer survives later insertions, because unordered_map does not move its elements, but not
// the clearing of a full atlas. Callers must not keep it across further glyph requests.
const Glyph* Font::GetGlyph(char32_t codepoint, float size) {
  if (!face_) return nullptr;
  Key key{codepoint, PixelSize(size)};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  FT_Face face = static_cast<FT_Face>(face_);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.size));
  if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) != 0) return nullptr;
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bmp = slot->bitmap;
  int w = static_cast<int>(bmp.width), h = static_cast<int>(bmp.rows);
  Glyph g;
  // FreeType gives the advance in 64ths of a pixel: 576 is 9 pixels.
  g.advance = static_cast<float>(slot->advance.x) / 64.0f;
  g.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
  g.size = {static_cast<float>(w), static_cast<float>(h)};
  if (w > 0 && h > 0) {
    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
      // The atlas is full: start it again; glyphs come back as they are asked for.
      Log::Warning("font atlas full: cleared");
      glyphs_.clear();
      shelfX_ = shelfY_ = 1;
      shelfHeight_ = 0;
      atlas_->Fill(Color(1, 1, 1, 0));
      if (!Place(w, h, x, y)) return nullptr;
    }
    Color32* px = atlas_->data();
    for (int row = 0; row < h; ++row) {
      const unsigned char* src = bmp.buffer + static_cast<std::ptrdiff_t>(row) * bmp.pitch;
      // The bitmap's first row is its top while the atlas counts y upwards, so rows are written in
      // reverse.
      int ty = y + (h - 1 - row);
      for (int col = 0; col < w; ++col) px[ty * kAtlasSize + x + col] = Color32(255, 255, 255, src[col]);
    }
    g.uv = Rect(static_cast<float>(x) / kAtlasSize, static_cast<float>(y) / kAtlasSize, static_cast<float>(w) / kAtlasSize,
                static_cast<float>(h) / kAtlasSize);
    dirty_ = true;
  }
  return &glyphs_.emplace(key, g).first->second;
}

void Font::ApplyIfDirty() {
  if (!dirty_) return;
  atlas_->Apply();
  dirty_ = false;
}

float Font::Advance(char32_t codepoint, float size) {
  const Glyph* g = GetGlyph(codepoint, size);
  return g ? g->advance : 0.0f;
}

float Font::Measure(std::string_view utf8, float size) {
  float w = 0.0f;
  for (std::size_t i = 0; i < utf8.size();) w += Advance(NextCodepoint(utf8, i), size);
  return w;
}

float Font::Ascender(float size) const {
  if (!face_) return size * 0.8f;
  FT_Face face = static_cast<FT_Face>(face_);
  // Font units scaled by the rounded pixel size the glyphs use: 1900 units of a 2000-unit em at 20
  // pixels give 19.
  return static_cast<float>(face->ascender) * static_cast<float>(PixelSize(size)) / face->units_per_EM;
}

float Font::Descender(float size) const {
  if (!face_) return size * 0.2f;
  FT_Face face = static_cast<FT_Face>(face_);
  return -static_cast<float>(face->descender) * static_cast<float>(PixelSize(size)) / face->units_per_EM;
}

float Font::LineHeight(float size) const {
  if (!face_) return size * 1.2f;
  FT_Face face = static_cast<FT_Face>(face_);
  return static_cast<float>(face->height) * static_cast<float>(PixelSize(size)) / face->units_per_EM;
}

char32_t Font::NextCodepoint(std::string_view s, std::size_t& i) {
  auto c = static_cast<unsigned char>(s[i]);
  char32_t cp;
  int extra;
  if (c < 0x80) {
    cp = c;
    extra = 0;
  } else if ((c >> 5) == 0x6) {
    cp = c & 0x1F;
    extra = 1;
  } else if ((c >> 4) == 0xE) {
    cp = c & 0x0F;
    extra = 2;
  } else if ((c >> 3) == 0x1E) {
    cp = c & 0x07;
    extra = 3;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + extra >= s.size()) {
    i = s.size();  // a sequence cut short ends the text
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    auto cc = static_cast<unsigned char>(s[i + k]);
    if ((cc >> 6) != 0x2) {
      // Skips the lead byte alone, so decoding resumes at the next byte and a valid character
      // there is not lost.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += extra + 1;
  return cp;
}

std::u32string Font::DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(NextCodepoint(s, i));
  return out;
}

}  // namespace engine
