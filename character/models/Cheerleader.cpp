/*
 * Dresses the cheerleader from the team that the manager on the same object reports. The team's
 * uniform and logo materials are copied, the copies get the team's palette and logo textures, and
 * the body and pompons are then given those copies. With no renderer, team or third material slot
 * it logs and leaves the look alone.
 */
#include "character/models/Cheerleader.h"

#include "character/team/TeamUniformManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

void Cheerleader::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  renderer = map.Remap(renderer.get());
  for (auto& pompon : pomponRenderers) pompon = map.Remap(pompon.get());
}

TeamUniformManager* Cheerleader::Manager() {
  if (!*manager) *manager = GetComponent<TeamUniformManager>();
  return manager->get();
}

// The copy lets a texture be set without changing the team's own material; null gives null.
std::shared_ptr<engine::Material> Cheerleader::GetInstantiateMaterial(const std::shared_ptr<engine::Material>& material) {
  return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

void Cheerleader::SetTeamUniform() {
  TeamUniformManager* teams = Manager();
  currentTeam = teams ? teams->GetCurrentTeam() : nullptr;
  if (!renderer || !currentTeam) {
    engine::Log::Warning(name() + ": no renderer or no team to dress the cheerleader");
    return;
  }
  auto list = renderer->sharedMaterials();
  // Slots 1 and 2 are written below, so at least three must exist; slot 0 keeps its material.
  if (list.size() < 3) {
    engine::Log::Error(name() + ": the cheerleader has no material slot 2");
    return;
  }
  auto uniform = GetInstantiateMaterial(currentTeam->teamMaterial.uniformMaterial);
  if (uniform && currentTeam->teamPalette.palette) uniform->SetMainTexture(currentTeam->teamPalette.palette);
  auto logo = GetInstantiateMaterial(currentTeam->teamMaterial.logoMaterial);
  if (logo && currentTeam->teamLogo.logo) logo->SetMainTexture(currentTeam->teamLogo.logo->texture());
  list[1] = uniform;
  list[2] = logo;
  // The pompons share the body's uniform copy, so a later change to that material shows on both.
  for (const auto& pompon : pomponRenderers) {
    if (pompon) pompon->SetSharedMaterial(uniform);
  }
  renderer->SetSharedMaterials(std::move(list));
}

}  // namespace RuzaduVaved
