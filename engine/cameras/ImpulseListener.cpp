/*
 * Samples the camera system's impulses at a position at the current scaled time, multiplied by
 * gain.
 */
#include "engine/cameras/ImpulseListener.h"

#include "engine/cameras/CameraSystem.h"
#include "engine/core/Time.h"

namespace engine {

Vector3 ImpulseListener::Signal(Vector3 position) const {
  if (!isActiveAndEnabled()) return Vector3::zero();
  return CameraSystem::Get().ImpulseAt(position, Time::time()) * gain;
}

}  // namespace engine
