/*
 * Turns the references a context holds into the plain list it installs from, searching the result
 * before each append, so A, null, B, A gives A, B.
 */
#include "engine/di/InstallerComponent.h"

#include <algorithm>

namespace engine {

std::vector<InstallerComponent*> InstallerComponent::Distinct(const std::vector<Ref<InstallerComponent>>& list) {
  std::vector<InstallerComponent*> out;
  for (const auto& ref : list) {
    InstallerComponent* installer = ref.get();
    if (installer && std::find(out.begin(), out.end(), installer) == out.end()) out.push_back(installer);
  }
  return out;
}

}  // namespace engine
