#pragma once

#include <vector>

#include "character/slots/HairDetails.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"

namespace RuzaduVaved::UpgradeSystem {

class UpgradeableObjectControllerCharacter;
class UpgradeableObjectHandler;

// Beside a body slot: shows the hair of the body on show (worn, previewed or back after a
// preview) and hides the others.
class HairUpgradeHandler : public engine::Behaviour {
 public:
  std::vector<HairDetails> _hairDetailsList;

  void OnBodyUpdated(UpgradeableObjectHandler* handler);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Transient<engine::Ref<UpgradeableObjectControllerCharacter>> _upgradeableObjectControllerCharacter;
};

}  // namespace RuzaduVaved::UpgradeSystem
