#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Renderer;

// A texture that brushes paint on. On first use it takes, from the renderer on its object,
// this object's copy of material slot `materialIndex`, and puts there its own copy of that
// material's texture `textureProperty` (or, when the material has no such Texture2D, a new
// width x height texture of startColor). SetTexture paints a given texture instead (a
// sprite's, for instance).
class PaintableTexture : public Behaviour {
 public:
  int materialIndex = 0;
  std::string textureProperty = "_MainTex";
  int width = 256;
  int height = 256;
  Color startColor = Color::white();

  PaintableTexture() = default;
  PaintableTexture(const PaintableTexture&) = default;

  const std::shared_ptr<Texture2D>& texture();
  void SetTexture(std::shared_ptr<Texture2D> texture) { run_->texture_ = std::move(texture); }
  Renderer* renderer() const;

  void Fill(Color color);
  // A disc around `uv`, its radius in texture coordinates (a fraction of the width and of the
  // height). Full strength inside hardness x radius, fading to nothing at the radius.
  void PaintCircle(Vector2 uv, float radius, Color color, float hardness = 1.0f, float opacity = 1.0f);

 private:
  struct Runtime {
    std::shared_ptr<Texture2D> texture_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
