#pragma once

#include <optional>
#include <vector>

#include "engine/cameras/CameraBlend.h"
#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// On the real camera: each frame after the late updates it takes the view of the live
// virtual camera of highest priority (ties to the one made live last) and moves its object and
// the camera's lens there. When that camera changes it blends from the view it had: by the
// custom blend of the pair (object names; kAnyCamera matches any), else the default blend.
// The first camera it takes, it cuts to. Without a live virtual camera it leaves the camera be.
// Only virtual cameras on a layer that its camera draws count, so that two brains can follow
// cameras of their own.
class CameraBrain : public Behaviour {
 public:
  CameraBlendDefinition defaultBlend;
  std::vector<CustomCameraBlend> customBlends;
  bool ignoreTimeScale = false;

  VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
  bool IsBlending() const { return blend_.has_value(); }
  // The blend under way, or null.
  const CameraBlend* ActiveBlend() const { return blend_ ? &*blend_ : nullptr; }
  Camera* OutputCamera() const;
  const CameraState& currentState() const { return state_; }

  // The blend from one camera to another (from may be null).
  CameraBlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const;

  // The camera system calls it once a frame.
  void ManualUpdate(float deltaTime, float unscaledDeltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  mutable Ref<Camera> camera_;
  Ref<VirtualCamera> active_;
  std::optional<CameraBlend> blend_;
  CameraState state_;
  bool hasState_ = false;
};

}  // namespace engine
