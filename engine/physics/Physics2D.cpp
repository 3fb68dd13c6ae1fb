/*
 * Forwards the static 2D physics calls to the world that Physics2DWorld::Get() returns and keeps
 * no state of its own. The single-result overlap calls turn that world's list into one pointer or
 * null.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Physics2DWorld.h"

namespace engine {

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { Physics2DWorld::Get().SetGravity(g); }
bool Physics2D::queriesHitTriggers() { return Physics2DWorld::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { Physics2DWorld::Get().queriesHitTriggers = value; }

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Physics2DWorld& w = Physics2DWorld::Get();
  // An unchanged pair stops here, which spares LayersChanged refiltering the fixtures of every
  // collider.
  if (w.layers().Ignores(layer1, layer2) == ignore) return;
  w.layers().Set(layer1, layer2, ignore);
  w.LayersChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  return Physics2DWorld::Get().layers().Ignores(layer1, layer2);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return Physics2DWorld::Get().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  // The last argument asks the world to stop at the first match; with several colliders over the
  // point, which one comes back is not defined by distance or depth.
  auto found = Physics2DWorld::Get().OverlapPoint(point, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
  auto found = Physics2DWorld::Get().OverlapCircle(point, radius, layerMask, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  // False here collects all matches, each collider once.
  return Physics2DWorld::Get().OverlapCircle(point, radius, layerMask, false);
}

}  // namespace engine
