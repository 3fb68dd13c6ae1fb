#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

// Clips the elements below it to its rectangle shrunk by a padding (left, bottom, right, top),
// and lets the pointer hit them only inside it. Needs no graphic.
class RectMask2D : public UIBehaviour {
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;

  Vector4 padding() const { return padding_; }
  void SetPadding(Vector4 value) { padding_ = value; }
  // The clipping rectangle in local space.
  Rect canvasRect() const;
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* eventCamera) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Vector4 padding_;
};

}  // namespace engine
