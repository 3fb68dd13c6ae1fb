#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace content::kit {

// The kit's motions, authored as key frames on the humanoid rig (turns from its standing rest
// pose), built once and shared. Names: "Idle", "Walk", "Run", "Sprint", "Throw", "Catch",
// "Kick" (raises "KickStartEvent" as the foot meets the ball), "Tackle", "Fall", "GetUp"
// (from lying on the back, where "Fall" ends), "GetUpFront" (from where "Tackle" ends),
// "Celebrate", "Cheer", "Lift" (a back squat), "BenchPress", "PushUp", "SitUp", "Dance",
// "Sit", "Disappointed", "Clap".
class KitClips {
 public:
  // None for an unknown name.
  static std::shared_ptr<const engine::AnimationClip> Get(const std::string& name);
  static const std::vector<std::string>& Names();

  // When, in normalised time, the throw lets the ball go.
  static constexpr float kThrowRelease = 0.48f;
  // When the kick's foot meets the ball (the time of "KickStartEvent").
  static constexpr float kKickContact = 0.45f;
};

}  // namespace content::kit
