/*
 * Passes the kick animation's contact on to the handler and fires the animator's triggers,
 * skipping either when its reference is empty.
 */
#include "minigames/football/fieldgoal/Player.h"

#include "minigames/football/fieldgoal/FootballKickMiniGameHandler.h"

namespace RuzaduVaved::FootballKick {

void Player::Init(FootballKickMiniGameHandler* newHandler) { handler = newHandler; }

bool Player::OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs&) {
  // Other events are reported as unhandled; this one counts as handled even without a handler.
  if (functionName != "KickStartEvent") return false;
  if (handler) handler->ThrowStart();
  return true;
}

void Player::Trigger(int id) {
  if (anim) anim->SetTrigger(id);
}

}  // namespace RuzaduVaved::FootballKick
