#pragma once

namespace engine {
class SpriteRenderer;
}

namespace RuzaduVaved {

class SpriteRendererExtensions {
 public:
  static void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
  // The colour's HSV value, or saturation, replaced (not clamped); alpha kept.
  static void SetColorV(engine::SpriteRenderer* renderer, float v);
  static void SetColorS(engine::SpriteRenderer* renderer, float s);
};

}  // namespace RuzaduVaved
