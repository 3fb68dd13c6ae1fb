/*
 * Copies a sprite's outlines into a collider. The path count is set first, so that each index
 * exists before its path is written and no surplus paths remain from an earlier shape.
 */
#include "core/utilities/PolygonCollider2DExtensions.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved {

void PolygonCollider2DExtensions::UpdatePhysicsShape(engine::PolygonCollider2D* collider,
                                                     const engine::Sprite& sprite) {
  int count = sprite.GetPhysicsShapeCount();
  collider->SetPathCount(count);
  for (int i = 0; i < count; ++i) collider->SetPath(i, sprite.GetPhysicsShape(i));
}

}  // namespace RuzaduVaved
