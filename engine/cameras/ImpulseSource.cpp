/*
 * Passes the source's definition with a position and velocity to the camera system.
 */
#include "engine/cameras/ImpulseSource.h"

#include "engine/cameras/CameraSystem.h"

namespace engine {

void ImpulseSource::GenerateImpulseAt(Vector3 position, Vector3 velocity) {
  CameraSystem::Get().AddImpulse(definition, position, velocity);
}

}  // namespace engine
