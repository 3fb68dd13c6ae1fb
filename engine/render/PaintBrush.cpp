/*
 * Finds the closest active PaintableTexture whose renderer is hit by a ray and paints a disc
 * there. A screen point becomes a ray through the camera, and that ray takes the same path.
 */
#include "engine/render/PaintBrush.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PaintableTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

void PaintBrush::PaintAtUV(PaintableTexture& target, Vector2 uv) { target.PaintCircle(uv, radius, color, hardness, opacity); }

bool PaintBrush::PaintAtRay(const Ray& ray, MeshHit* hitOut, PaintableTexture** targetOut) {
  PaintableTexture* best = nullptr;
  MeshHit bestHit;
  for (PaintableTexture* p : Object::FindObjectsOfType<PaintableTexture>()) {
    if (!p->isActiveAndEnabled()) continue;
    Renderer* r = p->renderer();
    if (!r || !r->isActiveAndEnabled()) continue;
    MeshHit hit;
    // The nearest distance so far is the limit for the next test, so farther objects drop out.
    if (MeshRaycast::Raycast(ray, *r, hit, best ? bestHit.distance : Mathf::Infinity)) {
      best = p;
      bestHit = hit;
    }
  }
  if (!best) return false;
  // A radius of 0.1 at 0.5 uv per unit paints 0.05.
  best->PaintCircle(bestHit.uv, radius * bestHit.uvPerWorldUnit, color, hardness, opacity);
  if (hitOut) *hitOut = bestHit;
  if (targetOut) *targetOut = best;
  return true;
}

bool PaintBrush::PaintAtScreenPoint(const Camera& camera, Vector2 screenPoint) {
  return PaintAtRay(camera.ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f)));
}

}  // namespace engine
