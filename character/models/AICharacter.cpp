/*
 * Dresses an AI opponent's body: it puts a team's uniform and back number on the materials and
 * picks a random skin mesh, blend weight and scale. SetTeamUniform finds the team by tag, gets a
 * material list from the body, changes textures through raw pointers into that list, then hands
 * the list back. Both setters return without changing the body when it or the team data is
 * missing.
 */
#include "character/models/AICharacter.h"

#include "character/models/AITeams.h"
#include "character/team/TeamUniformManager.h"
#include "core/utilities/IEnumerableExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

namespace {

// The material at `slot`, or null (logged) for a slot past the list.
engine::Material* Slot(std::vector<std::shared_ptr<engine::Material>>& list, int slot, const engine::Object& owner) {
  // The negative test comes first because the cast would turn -1 into a huge index; an empty entry
  // is logged like a missing slot.
  if (slot < 0 || static_cast<std::size_t>(slot) >= list.size() || !list[static_cast<std::size_t>(slot)]) {
    engine::Log::Error(owner.name() + ": the body has no material slot " + std::to_string(slot));
    return nullptr;
  }
  return list[static_cast<std::size_t>(slot)].get();
}

}  // namespace

std::vector<int> AICharacter::IntToArray(int value) { return TeamUniformManager::IntToArray(value); }

void AICharacter::SetMaterialTexture(engine::Material* material, std::shared_ptr<engine::Texture> texture) {
  // Only the material is checked, so a digit without a texture still passes null on to
  // SetMainTexture.
  if (material) material->SetMainTexture(std::move(texture));
}

const AITeam* AICharacter::GetAITeam(AITeamTag tag) const {
  if (!aiTeams) return nullptr;
  const auto& teams = aiTeams->aiTeams;
  // Searching from the back means the last entry wins when a tag is listed twice. The result
  // points into the shared team list and lasts only as long as that entry.
  for (auto it = teams.rbegin(); it != teams.rend(); ++it) {
    if (it->aiTeamTag == tag) return &*it;
  }
  return nullptr;
}

std::shared_ptr<engine::Texture> AICharacter::GetMaterialTextureForTeamUniformNumber(int digit, AITeamTag tag) const {
  const AITeam* team = GetAITeam(tag);
  if (!team) return nullptr;
  const auto& ranges = team->aiTeamUniformNumberRanges;
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
    if (it->number == digit) return it->texture;
  }
  return nullptr;
}

void AICharacter::SetTeamUniform(int backNumber, AITeamTag tag) {
  const AITeam* team = GetAITeam(tag);
  if (!baseBodyReference || !team) {
    engine::Log::Warning(name() + ": no body or no opponent team " + std::to_string(static_cast<int>(tag)) + " to dress");
    return;
  }
  // This body's own copies, so that its number is its own.
  std::vector<std::shared_ptr<engine::Material>> list = baseBodyReference->materials();
  // aiTeams needs no check here, as GetAITeam returns null without it.
  engine::Material* left = Slot(list, aiTeams->backNumberLeftReferenceIndex, *this);
  engine::Material* right = Slot(list, aiTeams->backNumberRightReferenceIndex, *this);
  SetMaterialTexture(Slot(list, team->materialReferenceId, *this), team->aiTeamUniformTexture);
  // Clamping keeps the number to two digits: 120 becomes 99 and -5 becomes 0.
  const std::vector<int> digits = IntToArray(std::clamp(backNumber, 0, 99));
  if (digits.size() >= 2) {
    SetMaterialTexture(left, GetMaterialTextureForTeamUniformNumber(digits[0], tag));
    SetMaterialTexture(right, GetMaterialTextureForTeamUniformNumber(digits[1], tag));
  } else {
    // A lone digit goes on the right slot.
    SetMaterialTexture(right, GetMaterialTextureForTeamUniformNumber(digits[0], tag));
  }
  baseBodyReference->SetSharedMaterials(std::move(list));
}

void AICharacter::SetRandomSkin() {
  if (!baseBodyReference || !aiTeams) return;
  // With no mesh picked, the current one stays.
  if (auto mesh = IEnumerableExtensions::GetRandom(aiTeams->skinMesh)) baseBodyReference->SetSharedMesh(mesh);
  const int weight = engine::Random::Range(0, 99);
  if (baseBodyReference->blendShapeCount() > 0) baseBodyReference->SetBlendShapeWeight(0, static_cast<float>(weight));
  // One draw serves all three axes, so the body keeps its proportions.
  const float scale = engine::Random::Range(aiTeams->minMaxCharacterScale.x, aiTeams->minMaxCharacterScale.y);
  transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace RuzaduVaved
