#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/render/MeshRaycast.h"

namespace engine {

class Camera;
class PaintableTexture;

// Paints PaintableTextures: at a texture coordinate, or where a ray (from a screen point
// through a camera) first meets a paintable object's mesh, as a disc of `radius` world units
// on the surface there.
class PaintBrush : public Behaviour {
 public:
  Color color = Color::red();
  float radius = 0.1f;
  float hardness = 1.0f;
  float opacity = 1.0f;

  // The radius counts in texture coordinates here.
  void PaintAtUV(PaintableTexture& target, Vector2 uv);
  // False when nothing paintable is hit.
  bool PaintAtRay(const Ray& ray, MeshHit* hitOut = nullptr, PaintableTexture** targetOut = nullptr);
  bool PaintAtScreenPoint(const Camera& camera, Vector2 screenPoint);
};

}  // namespace engine
