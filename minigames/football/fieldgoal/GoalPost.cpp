/*
 * Plays the success particle when a collider with an attached rigidbody enters the trigger; other
 * colliders do nothing.
 */
#include "minigames/football/fieldgoal/GoalPost.h"

#include "engine/physics/Collider.h"

namespace RuzaduVaved::FootballKick {

void GoalPost::OnTriggerEnter(engine::Collider* other) {
  if (other && other->attachedRigidbody() && successParticle) successParticle->Play();
}

}  // namespace RuzaduVaved::FootballKick
