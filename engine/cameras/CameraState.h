#pragma once

#include "engine/cameras/LensSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Where a camera is, where it looks and its lens: what a virtual camera produces and a
// brain blends.
struct CameraState {
  Vector3 position;
  Quaternion rotation;
  LensSettings lens;

  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
