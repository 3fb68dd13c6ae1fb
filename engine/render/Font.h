#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

// How a run of text looks. Sizes are in pixels (the em height).
struct TextStyle {
  float size = 14.0f;
  Color color = Color::white();
  bool bold = false;
  bool italic = false;  // drawn as a shear of the regular or bold face
};

// A glyph as rasterised for one pixel size. Bearing: from the pen on the baseline to the
// bitmap's left edge and top edge (y up).
struct Glyph {
  Rect uv;  // in the atlas, normalised
  Vector2 size;
  Vector2 bearing;
  float advance = 0.0f;
};

// A FreeType face with a glyph atlas (white pixels, coverage in alpha) that fills as glyphs are
// asked for. The two faces of the UI are DejaVu Sans and DejaVu Sans Bold unless the program
// chooses others.
class Font {
 public:
  // Main thread only. A face that fails to load reports !valid() and measures as empty.
  static Font& Regular();
  static Font& Bold();
  // The files Regular and Bold load from. Set it before text is laid out: the faces in use are
  // replaced, so references to them must not be kept. A file that does not load keeps the face
  // that was there, with an error line.
  static void SetDefaultFaces(const std::string& regularPath, const std::string& boldPath);
  static Font& For(const TextStyle& style) { return style.bold ? Bold() : Regular(); }
  // Width in pixels of a run at the style's size (no wrapping).
  static float MeasureWidth(std::string_view utf8, const TextStyle& style);

  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const { return face_ != nullptr; }
  const std::string& path() const { return path_; }
  // Null for a code point the face cannot draw even as its missing-glyph box.
  const Glyph* GetGlyph(char32_t codepoint, float size);
  float Advance(char32_t codepoint, float size);
  float Measure(std::string_view utf8, float size);
  // Above and below (positive) the baseline, and the distance between baselines.
  float Ascender(float size) const;
  float Descender(float size) const;
  float LineHeight(float size) const;
  // The atlas; its version changes when glyphs are added.
  const std::shared_ptr<Texture2D>& atlas() const { return atlas_; }

  static std::u32string DecodeUtf8(std::string_view utf8);
  // The code point starting at byte `i` (U+FFFD for a malformed sequence), moving `i` past it;
  // decoding without allocating.
  static char32_t NextCodepoint(std::string_view utf8, std::size_t& i);

 private:
  struct Key {
    char32_t codepoint;
    int size;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const { return (static_cast<std::size_t>(k.codepoint) << 12) ^ static_cast<std::size_t>(k.size); }
  };
  bool Place(int w, int h, int& x, int& y);

  std::string path_;
  void* face_ = nullptr;  // FT_Face
  std::shared_ptr<Texture2D> atlas_;
  std::unordered_map<Key, Glyph, KeyHash> glyphs_;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  bool dirty_ = false;
  friend class Painter2D;
  friend class WorldText;
  void ApplyIfDirty();
};

}  // namespace engine
