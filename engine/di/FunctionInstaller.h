#pragma once

#include <functional>
#include <utility>

#include "engine/di/InstallerComponent.h"

namespace engine {

class DiContainer;

// An installer component whose bindings are a function, for scenes built in code.
class FunctionInstaller : public InstallerComponent {
 public:
  using Install = std::function<void(DiContainer&)>;

  void SetInstall(Install install) { install_ = std::move(install); }
  void InstallBindings(DiContainer& container) override {
    if (install_) install_(container);
  }

 private:
  Install install_;
};

}  // namespace engine
