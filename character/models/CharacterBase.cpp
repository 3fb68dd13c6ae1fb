/*
 * Carries the saved fitness value from the stats service to the muscle controllers. Enabling
 * starts a sequence that waits for the end of the frame, asks the service and hands the value on
 * through the same setter that is open to outside callers. Without a service the controllers are
 * left as they are.
 */
#include "character/models/CharacterBase.h"

#include "character/stats/CharacterStatsService.h"
#include "character/upgrades/UpgradeableObjectController.h"
#include "core/registry/Zorvik.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"

namespace RuzaduVaved {

void CharacterBase::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  // The cloned lists still name the source's controllers, so each entry is remapped in place; slot
  // order is kept.
  for (auto& controller : upgradeableObjectControllerCharacters) controller = map.Remap(controller.get());
  for (auto& controller : upgradeableFitnessObjectControllers) controller = map.Remap(controller.get());
}

CharacterStatsService* CharacterBase::Stats() {
  // Only a found service is kept, so a failed lookup is tried again on the next call.
  if (!*characterStatsService) *characterStatsService = Zorvik::GetService<CharacterStatsService>();
  return characterStatsService->get();
}

void CharacterBase::OnEnable() { engine::StartSequence(this, ShowSavedFitness()); }

engine::Task<> CharacterBase::ShowSavedFitness() {
  co_await engine::EndOfFrame();
  if (CharacterStatsService* stats = Stats()) {
    SetUpgradeableFitnessObjectsValue(stats->CurrentFitnessValue(), 0.0f, engine::Ease::OutBack);
  }
}

void CharacterBase::SetUpgradeableFitnessObjectsValue(int value, float duration, engine::Ease ease) {
  for (const auto& controller : upgradeableFitnessObjectControllers) {
    if (controller) controller->SetFitnessValue(value, duration, ease);
  }
}

}  // namespace RuzaduVaved
