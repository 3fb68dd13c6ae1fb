#pragma once

#include <vector>

#include "character/models/UpgradeableFitnessObjectController.h"
#include "character/stats/IFitnessCharacter.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace RuzaduVaved::UpgradeSystem {
class UpgradeableObjectController;
}

namespace RuzaduVaved {

class CharacterStatsService;

// At the root of every model of the player character: its outfit slots, and its muscle
// controllers, which show the saved fitness value every time the character is enabled (at the
// end of that frame, at once).
class CharacterBase : public engine::Behaviour, public IFitnessCharacter {
 public:
  using FitnessController = Fitness::UpgradeableFitnessObjectController;
  using UpgradeController = UpgradeSystem::UpgradeableObjectController;

  std::vector<engine::Ref<UpgradeController>> upgradeableObjectControllerCharacters;
  std::vector<engine::Ref<FitnessController>> upgradeableFitnessObjectControllers;

  // The slots, as a list that the portrait service and the upgrade menu share and reorder.
  std::vector<engine::Ref<UpgradeController>>& UpgradeableObjectControllerCharacters() {
    return upgradeableObjectControllerCharacters;
  }

  const std::vector<engine::Ref<FitnessController>>& UpgradeableFitnessObjectControllers() const {
    return upgradeableFitnessObjectControllers;
  }

  void SetUpgradeableFitnessObjectsValue(int value, float duration, engine::Ease ease) override;

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;

 private:
  CharacterStatsService* Stats();
  engine::Task<> ShowSavedFitness();

  engine::Transient<engine::Ref<CharacterStatsService>> characterStatsService;
};

}  // namespace RuzaduVaved
