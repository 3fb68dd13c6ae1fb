/*
 * Dresses uniform parts in the drafted team's meshes and materials and keeps the draft and the
 * back number in the save. SetDraftedTeam stores the team's id and its catalogue index; the outfit
 * setters read the index first and fall back to the id, then to the ZORVIK team. The back number
 * lives in two materials, one per digit, which the manager holds and puts on the jerseys it
 * dresses. In random mode the number stays in a member instead of the save, and each jersey
 * dressed for a team gets its own copies of the two materials.
 */
#include "character/team/TeamUniformManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/save/SaveService.h"
#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace RuzaduVaved {

namespace {

using SaveSystem::SaveService;
using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

// Positions in a team's mesh lists; the match list and the training list are read with the same
// ones.
constexpr std::size_t kHelmetMesh = 0;
constexpr std::size_t kJerseyMesh = 1;
constexpr std::size_t kTrousersMesh = 2;
constexpr std::size_t kShoesMesh = 3;

// The mesh of a uniform part for the type, or null (logged) where the catalogue has none.
std::shared_ptr<engine::Mesh> UniformMesh(const Team& team, OutfitType type, std::size_t index, const char* part) {
  const auto& meshes =
      type == OutfitType::Training ? team.trainingUniformMesh.trainingUniformMeshes : team.teamUniformMesh.uniformMeshes;
  if (index >= meshes.size() || !meshes[index]) {
    engine::Log::Error(std::string("Team ") + team.teamID + " has no " +
                       (type == OutfitType::Training ? "training " : "") + part + " mesh");
    return nullptr;
  }
  return meshes[index];
}

// Puts the material into the slot; a slot past the list is logged and skipped.
void PutMaterial(MaterialList& list, std::size_t slot, std::shared_ptr<engine::Material> material, const char* part) {
  if (slot >= list.size()) {
    engine::Log::Error(std::string("The ") + part + " has no material slot " + std::to_string(slot));
    return;
  }
  list[slot] = std::move(material);
}

// The team's uniform material with its palette as main texture (unchanged without a palette).
std::shared_ptr<engine::Material> UniformMaterial(const Team& team) {
  const auto& material = team.teamMaterial.uniformMaterial;
  if (material && team.teamPalette.palette) material->SetMainTexture(team.teamPalette.palette);
  return material;
}

// Writes the logo's texture into the team's logo material; without a logo the material keeps the
// texture it has.
std::shared_ptr<engine::Material> LogoMaterial(const Team& team) {
  const auto& material = team.teamMaterial.logoMaterial;
  if (material && team.teamLogo.logo) material->SetMainTexture(team.teamLogo.logo->texture());
  return material;
}

}  // namespace

std::string TeamUniformManager::Key(std::string_view suffix) { return std::string(SafeSaveKeyPrefix) + std::string(suffix); }

int TeamUniformManager::TeamIndex() const { return SaveService::Get<std::int32_t>(Key(".TeamIndex"), 0); }
void TeamUniformManager::TeamIndex(int value) { SaveService::Set<std::int32_t>(Key(".TeamIndex"), value); }
std::string TeamUniformManager::TeamID() const { return SaveService::Get<std::string>(Key(".TeamID"), kDefaultTeamID); }
void TeamUniformManager::TeamID(const std::string& value) { SaveService::Set<std::string>(Key(".TeamID"), value); }

int TeamUniformManager::TeamUniformSelectNumber() const {
  // In random mode the number is not saved, so dressing an extra does not overwrite the player's
  // saved number.
  if (setRandomTeamUniform) return teamUniformSelectNumber;
  return SaveService::Get<std::int32_t>(Key(".TeamUniformSelectNumber"), 0);
}

void TeamUniformManager::TeamUniformSelectNumber(int value) {
  if (setRandomTeamUniform) {
    teamUniformSelectNumber = value;
    return;
  }
  SaveService::Set<std::int32_t>(Key(".TeamUniformSelectNumber"), value);
}

std::shared_ptr<Team> TeamUniformManager::GetTeam(TeamTag tag) const {
  // Searched from the end, so with duplicate tags the last entry wins.
  for (auto it = teams.rbegin(); it != teams.rend(); ++it) {
    if (*it && (*it)->teamTag == tag) return *it;
  }
  return nullptr;
}

// Matches the saved id, again from the end, then tries the ZORVIK team. The result is null when
// neither exists, so callers must check it.
std::shared_ptr<Team> TeamUniformManager::GetCurrentTeam() const {
  const std::string id = TeamID();
  for (auto it = teams.rbegin(); it != teams.rend(); ++it) {
    if (*it && (*it)->teamID == id) return *it;
  }
  auto fallback = GetTeam(TeamTag::ZORVIK);
  if (!fallback) engine::Log::Warning("No team with the id " + id + " and no ZORVIK team in the catalogue");
  return fallback;
}

std::shared_ptr<Team> TeamUniformManager::GetUniformTeam() const {
  const int index = TeamIndex();
  // The index can be -1 after a draft with an unknown id, or past the end if the catalogue shrank;
  // both cases go on to the lookup by id.
  if (index >= 0 && static_cast<std::size_t>(index) < teams.size() && teams[static_cast<std::size_t>(index)]) {
    return teams[static_cast<std::size_t>(index)];
  }
  return GetCurrentTeam();
}

void TeamUniformManager::SetDraftedTeam(const std::string& teamID) {
  TeamID(teamID);
  // Stays -1 when no team has the id, which makes GetUniformTeam use the id lookup.
  int index = -1;
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (teams[i] && teams[i]->teamID == teamID) {
      index = static_cast<int>(i);
      break;
    }
  }
  TeamIndex(index);
}

std::vector<int> TeamUniformManager::IntToArray(int value) {
  // The value is widened before the sign is dropped because the smallest int has no positive
  // counterpart in an int.
  const std::string text = std::to_string(std::llabs(static_cast<long long>(value)));
  std::vector<int> digits;
  digits.reserve(text.size());
  // Digit characters are consecutive, so taking away '0' gives the digit: 42 becomes {4, 2}.
  for (char c : text) digits.push_back(c - '0');
  return digits;
}

// Takes the digits from the team found by id, not by index. Null means that there is no team or no
// texture for the digit.
std::shared_ptr<engine::Texture> TeamUniformManager::GetMaterialTextureForTeamUniformNumber(int digit) const {
  auto team = GetCurrentTeam();
  if (!team) return nullptr;
  const auto& ranges = team->teamUniformNumberRanges;
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
    if (it->number == digit) return it->texture;
  }
  engine::Log::Warning("Team " + team->teamID + " has no texture for the digit " + std::to_string(digit));
  return nullptr;
}

std::vector<std::shared_ptr<engine::Texture>> TeamUniformManager::GetMaterialTexturesForTeamUniformNumber(int number) const {
  // Numbers are shown with two digits: 7 gives left 0 and right 7, and 150 is cut to 99. Zero
  // still gives one digit, so back() has something to return.
  const std::vector<int> digits = IntToArray(std::clamp(number, 0, 99));
  const int left = digits.size() >= 2 ? digits[0] : 0;
  const int right = digits.back();
  return {GetMaterialTextureForTeamUniformNumber(left), GetMaterialTextureForTeamUniformNumber(right)};
}

void TeamUniformManager::SetTeamUniform(int number) {
  // Clamped before it is stored, so the number kept is the one shown.
  number = std::clamp(number, 0, 99);
  TeamUniformSelectNumber(number);
  ShowBackNumber(number);
}

void TeamUniformManager::ShowBackNumber(int number) {
  auto textures = GetMaterialTexturesForTeamUniformNumber(number);
  // The list has two entries, left digit then right; an entry is null when its digit has no
  // texture.
  SetMaterialTexture(backNumberLeftMaterial.get(), textures[0]);
  SetMaterialTexture(backNumberRightMaterial.get(), textures[1]);
}

// Swaps the mesh, widens the material list, fills its first four slots and hands the list back to
// the renderer. Default keeps the jersey's own look.
void TeamUniformManager::SetTopOufit(engine::SkinnedMeshRenderer* renderer, OutfitType type) {
  if (!renderer) return;
  if (type != OutfitType::Default) {
    auto team = GetUniformTeam();
    if (!team) {
      engine::Log::Warning("No team to dress the jersey of " + renderer->gameObject()->name());
    } else {
      MaterialList list = renderer->sharedMaterials();
      // Without a mesh in the catalogue the jersey keeps its old one but still gets the team's
      // materials.
      if (auto mesh = UniformMesh(*team, type, kJerseyMesh, "jersey")) renderer->SetSharedMesh(mesh);
      const std::shared_ptr<engine::Material> first = list.empty() ? nullptr : list[0];
      // Adds three slots for the logo and the two digits: a jersey with one material ends up with
      // four. An empty list gets three null slots, so the right digit's slot 3 is logged and
      // skipped.
      list.insert(list.end(), 3, first);
      PutMaterial(list, 0, UniformMaterial(*team), "jersey");
      PutMaterial(list, 1, LogoMaterial(*team), "jersey");
      // The copies must be made before the slots are filled and the number is written. Otherwise
      // this jersey's number would show on everyone who shares the materials.
      if (setRandomTeamUniform) {
        if (backNumberLeftMaterial) backNumberLeftMaterial = std::make_shared<engine::Material>(*backNumberLeftMaterial);
        if (backNumberRightMaterial) backNumberRightMaterial = std::make_shared<engine::Material>(*backNumberRightMaterial);
      }
      PutMaterial(list, 2, backNumberLeftMaterial, "jersey");
      PutMaterial(list, 3, backNumberRightMaterial, "jersey");
      // Puts the stored number on the materials just placed, without storing it again.
      ShowBackNumber(TeamUniformSelectNumber());
      DisableNumberFromTrainingJersey(type);
      renderer->SetSharedMaterials(std::move(list));
    }
  }
  // The random number comes after dressing, so it is written to the copies made above, the same
  // objects that went into the jersey's list.
  if (setRandomTeamUniform) SetTeamUniform(engine::Random::Range(0, 99));
}

// Trousers and shoes share this path: one mesh and the uniform material in slot 0, with the other
// slots left as they were.
void TeamUniformManager::SetLowerOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type, std::size_t meshIndex,
                                        const char* part) {
  if (!renderer || type == OutfitType::Default) return;
  auto team = GetUniformTeam();
  if (!team) {
    engine::Log::Warning(std::string("No team to dress the ") + part + " of " + renderer->gameObject()->name());
    return;
  }
  MaterialList list = renderer->sharedMaterials();
  if (auto mesh = UniformMesh(*team, type, meshIndex, part)) renderer->SetSharedMesh(mesh);
  PutMaterial(list, 0, UniformMaterial(*team), part);
  renderer->SetSharedMaterials(std::move(list));
}

void TeamUniformManager::SetBottomOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type) {
  SetLowerOutfit(renderer, type, kTrousersMesh, "trousers");
}

void TeamUniformManager::SetShoesOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type) {
  SetLowerOutfit(renderer, type, kShoesMesh, "shoes");
}

// Takes no outfit type and uses the match mesh even in training. The slots are the reverse of the
// jersey's: logo in 0, uniform in 1.
void TeamUniformManager::SetHelmet(engine::MeshRenderer* renderer, engine::MeshFilter* filter) {
  if (!renderer) return;
  auto team = GetUniformTeam();
  if (!team) {
    engine::Log::Warning("No team to dress the helmet of " + renderer->gameObject()->name());
    return;
  }
  // The filter may be missing; the materials are still set, and just the mesh change is left out.
  if (filter) {
    if (auto mesh = UniformMesh(*team, OutfitType::Team, kHelmetMesh, "helmet")) filter->SetSharedMesh(mesh);
  }
  MaterialList list = renderer->sharedMaterials();
  PutMaterial(list, 0, LogoMaterial(*team), "helmet");
  PutMaterial(list, 1, UniformMaterial(*team), "helmet");
  renderer->SetSharedMaterials(std::move(list));
}

void TeamUniformManager::SetBackNumberAlpha(float alpha) {
  for (const auto& material : {backNumberLeftMaterial, backNumberRightMaterial}) {
    if (!material) continue;
    engine::Color color = material->color();
    // Only alpha changes, so the digits keep their colour.
    color.a = alpha;
    material->SetColor(color);
  }
}

void TeamUniformManager::DisableNumberFromTrainingJersey(OutfitType type) {
  // Other types set alpha back to 1, because the same materials may have been hidden by a training
  // jersey before.
  SetBackNumberAlpha(type == OutfitType::Training ? 0.0f : 1.0f);
}

// A delay of zero or less applies the alpha before the call returns; otherwise a task does it
// later and the caller goes on at once.
void TeamUniformManager::FadeBackNumberMaterials(float alpha, float delay) {
  if (delay <= 0.0f) {
    SetBackNumberAlpha(alpha);
    return;
  }
  engine::Run(this, FadeAfter(alpha, delay));
}

engine::Task<> TeamUniformManager::FadeAfter(float alpha, float delay) {
  co_await engine::Delay(delay);
  // The alpha changes in one step once the delay is over; there is no gradual fade.
  SetBackNumberAlpha(alpha);
}

void TeamUniformManager::SetMaterialTexture(engine::Material* material, std::shared_ptr<engine::Texture> texture) {
  if (material) material->SetMainTexture(std::move(texture));
}

void TeamUniformManager::SetMaterialOffsetX(engine::Material* material, float x) {
  if (!material) return;
  // The offset is read first so that its y part is kept.
  engine::Vector2 offset = material->mainTextureOffset();
  offset.x = x;
  material->SetMainTextureOffset(offset);
}

}  // namespace RuzaduVaved
