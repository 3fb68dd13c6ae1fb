#pragma once

#include "engine/core/Prefab.h"
#include "engine/di/InstallerComponent.h"
#include "engine/di/PrefabFactory.h"
#include "framework/facade/ZorvikFrameworkHandler.h"
#include "framework/injection/SdkObjectCreator.h"

namespace RuzaduVaved::Framework {

// The first scene's installer (beside the injector): the signal bus and the settings unless an
// outer container binds them, the popup close signal, and the framework object made from its
// template at once, with the analytics SDK's host object under it.
class ZorvikFrameworkInjectorInstaller : public engine::InstallerComponent {
 public:
  static constexpr const char* kSettingsResource = "ZorvikFrameworkSettings";

  // Copies the framework template; its handler is the product.
  class Factory : public engine::PrefabFactory<ZorvikFrameworkHandler> {
   public:
    using PrefabFactory::PrefabFactory;
  };
  // Copies the template it is given; its SdkObjectCreator is the product.
  class SdkObjectFactory : public engine::PrefabFactory<SdkObjectCreator> {
   public:
    using PrefabFactory::PrefabFactory;
  };

  void InstallBindings(engine::DiContainer& container) override;

  // Editor data.
  engine::Prefab zorvikFrameworkTemplate;
  engine::Prefab gameAnalyticsTemplate;
};

}  // namespace RuzaduVaved::Framework
