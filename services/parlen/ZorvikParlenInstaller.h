#pragma once

#include "framework/services/IZorvikParlenInstaller.h"

namespace RuzaduVaved::Framework::Backend {

// Binds the back-end wrappers, each as a single instance under its own type and its interfaces,
// in the order the framework's start-up uses them.
class ZorvikParlenInstaller : public IZorvikParlenInstaller {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::Backend
