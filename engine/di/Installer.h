#pragma once

namespace engine {

class DiContainer;

// A unit of bindings. Installers run in the order they are installed; one may install others,
// and one may run into a container that has already started.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace engine
