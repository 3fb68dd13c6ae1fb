#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Installer.h"

namespace engine {

// An installer that sits on an object as a component, so that a scene or a template lists it
// in its context. The context runs InstallBindings; the component itself does nothing per frame.
class InstallerComponent : public Behaviour, public Installer {
 public:
  // The live installers of `list`, each once (the first occurrence kept).
  static std::vector<InstallerComponent*> Distinct(const std::vector<Ref<InstallerComponent>>& list);
};

}  // namespace engine
