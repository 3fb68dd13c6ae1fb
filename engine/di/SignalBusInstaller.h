#pragma once

#include "engine/di/DiContainer.h"
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"

namespace engine {

// Binds one SignalBus for the container (sub-containers without their own use it too).
class SignalBusInstaller : public Installer {
 public:
  void InstallBindings(DiContainer& container) override { container.Bind<SignalBus>().AsSingle(); }
};

}  // namespace engine
