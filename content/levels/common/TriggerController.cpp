/*
 * Builds a one-layer controller from a list of states, using one name for the state, its trigger
 * and the transition's target.
 */
#include "content/levels/common/TriggerController.h"

#include "content/kit/animation/KitAnimators.h"

namespace content::levels {

std::shared_ptr<engine::AnimatorController> TriggerController::Build(std::string name, const std::vector<State>& states) {
  using Mode = engine::AnimatorConditionMode;
  auto controller = std::make_shared<engine::AnimatorController>(std::move(name));
  engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
  kit::KitAnimators::AddClipState(base, "Idle", "Idle");
  for (const State& state : states) {
    engine::AnimatorState* added = kit::KitAnimators::AddClipState(base, state.name, state.clip);
    controller->AddTrigger(state.name);
    // The trigger must exist under the state's name, since the condition refers to it by that
    // string.
    base.AddAnyStateTransition(state.name).When(Mode::If, state.name).Duration(0.15f);
    // Without backToIdle the state gets no exit of its own and holds until another trigger fires.
    if (added && state.backToIdle) added->AddTransition("Idle").ExitTime(1.0f).Duration(0.25f);
  }
  return controller;
}

}  // namespace content::levels
