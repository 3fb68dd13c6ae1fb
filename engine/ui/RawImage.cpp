/*
 * Draws a texture over the element's rectangle and marks the graphic dirty when another texture
 * replaces it.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetAllDirty();
}

void RawImage::SetNativeSize() {
  if (!texture_) return;
  RectTransform* rt = rectTransform();
  // Both anchors must coincide first, since only then is the size delta the size itself.
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  // A 256 by 128 texture with a uvRect 0.5 wide and 1 high gives 128 by 128.
  rt->SetSizeDelta({static_cast<float>(texture_->width()) * uvRect_.width,
                    static_cast<float>(texture_->height()) * uvRect_.height});
}

void RawImage::PopulateDraw(UiDrawList& list, const DrawContext& context) const {
  AddRect(list, context, rectTransform()->rect(), uvRect_, DrawColor(context), texture_);
}

}  // namespace engine
