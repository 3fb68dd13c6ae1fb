/*
 * Casts one ray from the screen point against every renderer in the render world whose layer is in
 * the mask, keeping the closest hit. Without a render world, or without a hit, the result is null.
 */
#include "engine/gestures/RendererPick.h"

#include "engine/core/GameObject.h"
#include "engine/gestures/GestureCamera.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace engine {

GameObject* RendererPick::Pick(Vector2 screenPoint, LayerMask mask, const Camera* camera) {
  const RenderWorld* world = RenderWorld::Find();
  if (!world) return nullptr;
  const Ray ray = GestureCamera::ScreenRay(screenPoint, camera);
  GameObject* nearest = nullptr;
  float best = Mathf::Infinity;
  for (Renderer* r : world->renderers) {
    if (!mask.Contains(r->gameObject()->layer())) continue;
    MeshHit hit;
    // The best distance so far goes in as the limit, since the lines below take any reported hit
    // as the new nearest.
    if (MeshRaycast::Raycast(ray, *r, hit, best)) {
      best = hit.distance;
      nearest = r->gameObject();
    }
  }
  return nearest;
}

}  // namespace engine
