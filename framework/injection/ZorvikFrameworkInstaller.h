#pragma once

#include "engine/di/InstallerComponent.h"

namespace RuzaduVaved::Framework {

// The framework template's installer: retry timers (one per consumer), then the rating,
// notification, back-end and analytics installers in that order. The back-end and analytics
// installers are the ones bound to their contracts in an outer container; one that is not bound
// is skipped with a warning, and the start-up steps that need its services fail.
class ZorvikFrameworkInstaller : public engine::InstallerComponent {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework
