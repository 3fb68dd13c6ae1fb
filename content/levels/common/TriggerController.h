#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace content::levels {

// The animator controller of a level's character: "Idle" first, then one state per entry that
// plays a kit clip and is entered from any state by a trigger of the state's name; the entries
// marked go back to "Idle" when their clip ends.
class TriggerController {
 public:
  struct State {
    std::string name;
    std::string clip;
    bool backToIdle = false;
  };
  static std::shared_ptr<engine::AnimatorController> Build(std::string name, const std::vector<State>& states);
};

}  // namespace content::levels
