/*
 * Gives an object tree a container of its own whose parent is the container injecting it. The
 * installers fill it first, then the tree is injected from those bindings, and starting it comes
 * last.
 */
#include "engine/di/ObjectContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// The container is left out, so a copy starts without one and passes the check in InstallFrom.
ObjectContext::ObjectContext(const ObjectContext& other) : Behaviour(other), installers_(other.installers_) {}

// The copied list still names the original's installers; this points it at their counterparts in
// the clone.
void ObjectContext::OnCloned(const CloneMap& map) {
  for (auto& installer : installers_) installer = map.Remap(installer.get());
}

void ObjectContext::OnDestroy() { container_.reset(); }

void ObjectContext::InstallFrom(DiContainer& parent) {
  if (container_) {
    Log::Warning("ObjectContext on '" + gameObject()->name() + "' was injected already");
    return;
  }
  container_ = std::make_shared<DiContainer>(&parent);
  std::vector<InstallerComponent*> list = InstallerComponent::Distinct(installers_);
  for (InstallerComponent* installer : list) container_->Install(*installer);
  container_->InjectContextTree(gameObject(), *this);
  container_->Start();
}

}  // namespace engine
