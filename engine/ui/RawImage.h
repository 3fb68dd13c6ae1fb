#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

// A texture (a picture, or what a camera renders into) shown over the element's rectangle,
// tinted by the colour; `uvRect` picks the part of the texture shown.
class RawImage : public Graphic {
 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect value) { uvRect_ = value; }

  // Sizes the rectangle to the shown part of the texture in pixels (keeping the lower anchor).
  void SetNativeSize() override;
  void PopulateDraw(UiDrawList& list, const DrawContext& context) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
