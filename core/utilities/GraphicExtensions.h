#pragma once

namespace engine {
class Graphic;
}

namespace RuzaduVaved {

class GraphicExtensions {
 public:
  static void SetAlpha(engine::Graphic* graphic, float alpha);
  // The colour's HSV value, or saturation, replaced (not clamped); alpha kept.
  static void SetColorV(engine::Graphic* graphic, float v);
  static void SetColorS(engine::Graphic* graphic, float s);
};

}  // namespace RuzaduVaved
