#include "engine/cameras/CameraBrain.h"

#include "engine/cameras/CameraSystem.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void CameraBrain::OnEnable() { CameraSystem::Get().Add(this); }
void CameraBrain::OnDisable() { CameraSystem::Get().Remove(this); }

Camera* CameraBrain::OutputCamera() const {
  if (!camera_) camera_ = gameObject()->GetComponent<Camera>();
  return camera_.get();
}

CameraBlendDefinition CameraBrain::LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const {
  const std::string any = CustomCameraBlend::kAnyCamera;
  const std::string fromName = from ? from->gameObject()->name() : std::string();
  const std::string toName = to ? to->gameObject()->name() : std::string();
  // A pair named on both sides comes first, then one side named, then any to any.
  const CustomCameraBlend* best = nullptr;
  int bestScore = -1;
  for (const CustomCameraBlend& c : customBlends) {
    bool fromMatch = (from && c.from == fromName) || c.from == any;
    bool toMatch = (to && c.to == toName) || c.to == any;
    if (!fromMatch || !toMatch) continue;
    int score = (c.from != any ? 2 : 0) + (c.to != any ? 1 : 0);
    if (score > bestScore) {
      best = &c;
      bestScore = score;
    }
  }
  return best ? best->blend : defaultBlend;
}

void CameraBrain::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
  float dt = ignoreTimeScale ? unscaledDeltaTime : deltaTime;
  // Like the camera's view, the brain takes only virtual cameras on the layers it draws.
  Camera* output = OutputCamera();
  VirtualCamera* best = CameraSystem::Get().HighestPriority(output ? output->cullingMask() : -1);
  if (!best) {
    // The view stays as it is; the next camera made live blends from it.
    active_ = nullptr;
    blend_.reset();
    return;
  }
  VirtualCamera* previous = active_.get();
  if (best != previous) {
    CameraBlendDefinition definition = LookupBlend(previous, best);
    if (hasState_ && !definition.IsCut()) {
      // Mid-blend, the new blend leaves the view as it stands.
      if (blend_) blend_.emplace(nullptr, state_, best, definition);
      else blend_.emplace(previous, previous ? previous->state() : state_, best, definition);
    } else {
      blend_.reset();
    }
    active_ = best;
  } else if (blend_) {
    blend_->Advance(dt);
    if (blend_->IsComplete()) blend_.reset();
  }
  state_ = blend_ ? blend_->State() : active_->state();
  hasState_ = true;

  transform()->SetPositionAndRotation(state_.position, state_.rotation);
  if (Camera* camera = OutputCamera()) {
    camera->SetFieldOfView(state_.lens.fieldOfView);
    camera->SetOrthographicSize(state_.lens.orthographicSize);
    camera->SetNearClipPlane(state_.lens.nearClipPlane);
    camera->SetFarClipPlane(state_.lens.farClipPlane);
  }
}

}  // namespace engine
