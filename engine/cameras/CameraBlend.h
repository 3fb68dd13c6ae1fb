#pragma once

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraState.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

// A blend under way: from a camera (or from a fixed view, when the blend began mid-blend or
// the camera it left is gone) to a camera.
class CameraBlend {
 public:
  CameraBlend() = default;
  CameraBlend(VirtualCamera* from, const CameraState& fromState, VirtualCamera* to, CameraBlendDefinition definition);

  VirtualCamera* from() const { return from_.get(); }
  VirtualCamera* to() const { return to_.get(); }
  float duration() const { return definition_.time; }
  float timeInBlend() const { return elapsed_; }
  float BlendWeight() const { return definition_.Weight(elapsed_); }
  bool IsComplete() const { return elapsed_ >= definition_.time; }

  void Advance(float deltaTime) { elapsed_ += deltaTime; }
  // The blended view now; the view it leaves holds still once its camera stops being live.
  CameraState State();

 private:
  Ref<VirtualCamera> from_;
  CameraState fromState_;
  Ref<VirtualCamera> to_;
  CameraBlendDefinition definition_;
  float elapsed_ = 0.0f;
};

}  // namespace engine
