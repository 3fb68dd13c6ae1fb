#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// Text drawn in the 3D view, in its object's xy plane (read from the -z side, as sprites are)
// and sorted with the scene's other transparent draws. `fontSize` is the height of the font's
// em in the object's units, so the object's scale scales it. Lines break at '\n'; each is
// aligned about the object's origin (left edge, centre or right edge at it) and the block is
// centred on it vertically. With rich text on, tags ("<b>", "</color>") take no room and are
// not drawn. `maxVisibleCharacters` shows the first n characters only (a typewriter; -1 all).
// Drawn in its colour (times its material's colour when it has a material), unlit.
class WorldText : public Renderer {
 public:
  enum class Alignment { Left, Center, Right };

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  Color color() const { return color_; }
  void SetColor(Color value);
  float alpha() const { return color_.a; }
  void SetAlpha(float value);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float value);
  bool bold() const { return bold_; }
  void SetBold(bool value);
  Alignment alignment() const { return alignment_; }
  void SetAlignment(Alignment value);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value);
  bool richText() const { return richText_; }
  void SetRichText(bool value);
  int maxVisibleCharacters() const { return maxVisible_; }
  void SetMaxVisibleCharacters(int count);

  // Characters the text shows, tags left out.
  int characterCount() const;

  Bounds localBounds() const override;

  // For the render passes: the glyph quads in this object's space (null when nothing shows),
  // and the font atlas they sample.
  const GeometryBuffer* Geometry() const;
  const Texture* atlas() const;

 private:
  // Rebuilt when what it shows changes; a copy of the component builds its own.
  struct Cache {
    GeometryBuffer geometry;
    Bounds bounds;
    const void* face = nullptr;
    const void* atlas = nullptr;
    bool valid = false;
  };
  void Dirty() { cache_->valid = false; }
  void Rebuild() const;

  std::string text_;
  Color color_ = Color::white();
  float fontSize_ = 1.0f;
  bool bold_ = false;
  Alignment alignment_ = Alignment::Center;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  int maxVisible_ = -1;
  mutable Transient<Cache> cache_;
};

}  // namespace engine
