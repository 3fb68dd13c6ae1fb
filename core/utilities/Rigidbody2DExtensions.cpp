/*
 * Turns an explosion into plain 2D forces on a body, with the uplift variant running the radial
 * push first and then adding its own upward one.
 */
#include "core/utilities/Rigidbody2DExtensions.h"

#include "engine/physics/Rigidbody2D.h"

namespace RuzaduVaved {

using engine::Vector2;
using engine::Vector3;

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D* body, float force, Vector3 position, float radius) {
  if (radius == 0.0f) return;
  Vector3 d = body->transform()->position() - position;
  float dist = d.magnitude();
  // With force 100, radius 10 and a distance of 2.5, k is 0.75 and the push is 75; past the radius
  // k turns negative, and the zero strength below keeps that from pulling the body inward.
  float k = 1.0f - dist / radius;
  Vector2 direction = dist > 1e-5f ? Vector2(d.x, d.y) / dist : Vector2::zero();
  float strength = k <= 0.0f ? 0.0f : force;
  body->AddForce(direction * (k * strength));
}

void Rigidbody2DExtensions::AddExplosionForce(engine::Rigidbody2D* body, float force, Vector3 position, float radius,
                                              float upliftModifier) {
  // The return inside the radial overload does not end this one, so the division by radius needs
  // its own guard.
  if (radius == 0.0f) return;
  AddExplosionForce(body, force, position, radius);
  body->AddForce(Vector2::up() * ((1.0f - upliftModifier / radius) * force));
}

}  // namespace RuzaduVaved
