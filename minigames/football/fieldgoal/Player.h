#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::FootballKick {

class FootballKickMiniGameHandler;

// The kicker: his animator's triggers, and the kick animation's moment of contact, which
// sends the ball on its way.
class Player : public engine::Behaviour, public engine::IAnimationEventReceiver {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.Player";

  void Init(FootballKickMiniGameHandler* handler);
  engine::Animator* Anim() const { return anim.get(); }

  void Kick() { Trigger(kickId); }
  void WalkBack() { Trigger(walkBackId); }
  void Won() { Trigger(wonId); }
  void Fail() { Trigger(failId); }

  // "KickStartEvent" of the kick animation.
  bool OnAnimationEvent(const std::string& functionName, const engine::AnimationEventArgs& args) override;

  // Editor data.
  engine::Ref<engine::Animator> anim;

 private:
  void Trigger(int id);

  const int kickId = engine::Animator::StringToHash("Kick");
  const int walkBackId = engine::Animator::StringToHash("WalkBack");
  const int wonId = engine::Animator::StringToHash("Won");
  const int failId = engine::Animator::StringToHash("Fail");
  engine::Ref<FootballKickMiniGameHandler> handler;
};

}  // namespace RuzaduVaved::FootballKick
