#pragma once

#include <string>

#include "content/kit/animation/CharacterKind.h"
#include "engine/animation/AnimatorController.h"

namespace content::kit {

// One animator controller per character kind, made from the kit's clips and registered with
// Resources as "Kit/Animators/<Kind>" (one live copy per engine). Their parameters:
//   Player      bools "Idle", "Walk", "Run"; float "RunSpeed"; triggers "Throw", "ThrowEnd",
//               "Catch", "Kick", "WalkBack", "Attack", "Fall", "StandUp", "Won", "Fail",
//               "Dance", "Cheer", "Sit", "Stand", "Lift", "PushUp", "SitUp", "BenchPress".
//               States carry their trigger's name ("Throw", "Kick", "Won", ...); "Idle" has
//               the tag "SharedIdle"; "Attack" goes on to "GetUp".
//   Teammate    bools "Idle", "Run", "SideMove"; float "RunSpeed"; triggers "run", "idle",
//               "throw", "catch", "dance", "Won", "Fail".
//   Opponent    bools "Idle", "Run", "GetUp"; floats "RunSpeed", "SuccessAnim" (0, 1, 2: one
//               of three celebrations after "Won"); int "state"; triggers "Attack", "Won",
//               "Fail", "run", "idle", "dive", "dance". "Attack" goes on to "GetUp".
//   CrowdMember bools "Cheer", "Clap".
//   Cheerleader bool "Dance"; triggers "Win", "Wrong".
//   Coach       trigger "CoachActionAnim".
class KitAnimators {
 public:
  static std::string ResourceName(CharacterKind kind);
  // The live controller of this engine.
  static engine::AnimatorController* For(CharacterKind kind);
  // A state of `layer` that plays the kit clip `clip` (none when the clip is unknown).
  static engine::AnimatorState* AddClipState(engine::AnimatorControllerLayer& layer, const std::string& state,
                                             const std::string& clip);
  // Builds a controller afresh (what For registers).
  static std::shared_ptr<engine::AnimatorController> Build(CharacterKind kind);
};

}  // namespace content::kit
