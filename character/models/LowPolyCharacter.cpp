/*
 * Dresses a crowd member in its team's uniform after a delay. Start launches a sequence that waits
 * and then calls SetTeamUniform, which can also be called directly to dress at once. The uniform
 * goes into slot 0 as a copy, and the number textures go to the materials in slots 1 and 2 if the
 * manager says so.
 */
#include "character/models/LowPolyCharacter.h"

#include "character/team/TeamUniformManager.h"
#include "engine/async/StartSequence.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

void LowPolyCharacter::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  renderer = map.Remap(renderer.get());
}

TeamUniformManager* LowPolyCharacter::Manager() {
  if (!*manager) *manager = GetComponent<TeamUniformManager>();
  return manager->get();
}

std::shared_ptr<engine::Material> LowPolyCharacter::GetInstantiateMaterial(const std::shared_ptr<engine::Material>& material) {
  // Copying keeps the palette set below off the team's own material; a null material stays null.
  return material ? std::make_shared<engine::Material>(*material) : nullptr;
}

void LowPolyCharacter::Start() { engine::StartSequence(this, DressLater()); }

engine::Task<> LowPolyCharacter::DressLater() {
  co_await engine::Delay(kDressDelay);
  SetTeamUniform();
}

void LowPolyCharacter::SetTeamUniform() {
  TeamUniformManager* teams = Manager();
  currentTeam = teams ? teams->GetCurrentTeam() : nullptr;
  if (!renderer || !currentTeam) {
    engine::Log::Warning(name() + ": no renderer or no team to dress the crowd member");
    return;
  }
  auto textures = teams->GetMaterialTexturesForTeamUniformNumber(engine::Random::Range(0, 100));
  auto list = renderer->sharedMaterials();
  // Only slot 0 is required here; the number slots are checked later, when they are needed.
  if (list.empty()) {
    engine::Log::Error(name() + ": the crowd member has no material slot 0");
    return;
  }
  auto uniform = GetInstantiateMaterial(currentTeam->teamMaterial.uniformMaterial);
  if (uniform && currentTeam->teamPalette.palette) uniform->SetMainTexture(currentTeam->teamPalette.palette);
  list[0] = uniform;
  if (teams->SetRandomTeamUniform()) {
    // Missing number slots are logged without returning, so the new uniform in slot 0 is still
    // applied below.
    if (list.size() < 3 || !list[1] || !list[2]) {
      engine::Log::Error(name() + ": the crowd member has no back-number slots 1 and 2");
    } else {
      list[1]->SetMainTexture(textures[0]);
      list[2]->SetMainTexture(textures[1]);
    }
  }
  renderer->SetSharedMaterials(std::move(list));
}

}  // namespace RuzaduVaved
