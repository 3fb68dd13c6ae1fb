/*
 * Mixes the view of the camera being left with that of the target by the blend's weight.
 */
#include "engine/cameras/CameraBlend.h"

#include "engine/cameras/VirtualCamera.h"

namespace engine {

CameraBlend::CameraBlend(VirtualCamera* from, const CameraState& fromState, VirtualCamera* to,
                         CameraBlendDefinition definition)
    : from_(from), fromState_(fromState), to_(to), definition_(definition) {}

CameraState CameraBlend::State() {
  VirtualCamera* from = from_.get();
  // Copied while the left camera is live, so the last copy remains once it is not.
  if (from && from->isLive()) fromState_ = from->state();
  VirtualCamera* to = to_.get();
  if (!to) return fromState_;
  return CameraState::Lerp(fromState_, to->state(), BlendWeight());
}

}  // namespace engine
