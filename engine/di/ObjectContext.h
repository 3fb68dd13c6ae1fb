#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ISubContext.h"
#include "engine/di/InstallerComponent.h"

namespace engine {

// The injection context of one object tree, usually a template's root. When a container injects
// the object (a template copy made through it, or its scene's context), this makes a
// sub-container of that one, runs its installers (each once), injects the tree's components with
// it and starts it. The sub-container lives as long as the object.
class ObjectContext : public Behaviour, public ISubContext {
 public:
  ObjectContext() = default;
  ObjectContext(const ObjectContext& other);

  const std::vector<Ref<InstallerComponent>>& installers() const { return installers_; }
  void SetInstallers(std::vector<Ref<InstallerComponent>> installers) { installers_ = std::move(installers); }

  // Nothing before the object was injected.
  DiContainer* container() const { return container_.get(); }

  void InstallFrom(DiContainer& parent) override;
  void OnCloned(const CloneMap& map) override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<Ref<InstallerComponent>> installers_;
  std::shared_ptr<DiContainer> container_;
};

}  // namespace engine
