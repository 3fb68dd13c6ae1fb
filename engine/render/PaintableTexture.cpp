/*
 * Creates the paint texture on demand and blends discs into its pixels. Whichever of texture(),
 * Fill or PaintCircle comes first does the set-up, and later calls reuse the result held in run_.
 */
#include "engine/render/PaintableTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

Renderer* PaintableTexture::renderer() const { return GetComponent<Renderer>(); }

const std::shared_ptr<Texture2D>& PaintableTexture::texture() {
  if (run_->texture_) return run_->texture_;
  Renderer* r = renderer();
  std::shared_ptr<Material> material;
  if (r) {
    const auto& mats = r->materials();
    // An index outside the slots leaves the material null, so a new texture is made but not put on
    // a material.
    if (materialIndex >= 0 && materialIndex < static_cast<int>(mats.size())) material = mats[materialIndex];
  }
  std::shared_ptr<Texture2D> source;
  if (material) source = std::dynamic_pointer_cast<Texture2D>(material->GetTexture(textureProperty));
  if (source) {
    run_->texture_ = std::make_shared<Texture2D>(*source);
  } else {
    run_->texture_ = std::make_shared<Texture2D>(width, height, name() + " Paint");
    run_->texture_->Fill(startColor);
    run_->texture_->Apply();
  }
  if (material) material->SetTexture(textureProperty, run_->texture_);
  return run_->texture_;
}

void PaintableTexture::Fill(Color color) {
  texture()->Fill(color);
  run_->texture_->Apply();
}

void PaintableTexture::PaintCircle(Vector2 uv, float radius, Color color, float hardness, float opacity) {
  // Fetched before the early return, so even a disc of no size sets up the texture.
  Texture2D& tex = *texture();
  if (radius <= 0.0f || opacity <= 0.0f) return;
  const int w = tex.width(), h = tex.height();
  float cx = uv.x * w, cy = uv.y * h, rx = radius * w, ry = radius * h;
  int x0 = std::max(0, static_cast<int>(std::floor(cx - rx))), x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + rx)));
  int y0 = std::max(0, static_cast<int>(std::floor(cy - ry))), y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + ry)));
  hardness = Mathf::Clamp01(hardness);
  Color32* px = tex.data();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Distances are measured from pixel centres and scaled per axis, so d is 1 on the rim even
      // when width and height differ.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0f) continue;
      // With hardness 0.5, d = 0.75 gives half the opacity. Full hardness skips the division,
      // which would be by zero.
      float a = opacity * (d <= hardness || hardness >= 1.0f ? 1.0f : (1.0f - d) / (1.0f - hardness));
      Color32& p = px[y * w + x];
      p = Color32(Color::Lerp(Color(p), color, a));
    }
  }
  tex.Apply();
}

}  // namespace engine
