/*
 * Keeps a light in the render world's list for as long as it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() { RenderWorld::Add(RenderWorld::Get().lights, this); }

void Light::OnDisable() {
  // With no world there is no list to leave.
  if (auto* w = RenderWorld::Find()) RenderWorld::Remove(w->lights, this);
}

}  // namespace engine
