#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "framework/common/InstallZorvikFrameworkServiceAttribute.h"

namespace RuzaduVaved::Framework::AppTracking {

// Binds AppTrackingService with its interfaces as a single instance. The game does not install it.
class AppTrackingInstaller : public engine::Installer {
 public:
  using ZorvikFrameworkService = Common::InstallZorvikFrameworkServiceAttribute;

  static void Install(engine::DiContainer& container) { container.Install<AppTrackingInstaller>(); }
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::AppTracking
