#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/team/OutfitType.h"
#include "character/team/Team.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
}  // namespace engine

namespace RuzaduVaved {

// Knows the team catalogue, the drafted team and the player's back number, and dresses uniform
// parts in a team's meshes, uniform material, palette and logo, with the back number written
// onto two digit materials. A manager with `setRandomTeamUniform` dresses an extra with a
// number of its own, which is never saved.
class TeamUniformManager : public engine::Behaviour {
 public:
  static constexpr std::string_view SafeSaveKeyPrefix = "com.ruzaduvaved.duzuvorodurid.teamUniform";
  static constexpr const char* kDefaultTeamID = "zorvik";

  // Editor data.
  std::vector<std::shared_ptr<Team>> teams;
  std::shared_ptr<engine::Material> backNumberLeftMaterial;
  std::shared_ptr<engine::Material> backNumberRightMaterial;
  bool setRandomTeamUniform = false;

  // Saved: the catalogue position and id of the drafted team, and the player's number.
  int TeamIndex() const;
  void TeamIndex(int value);
  std::string TeamID() const;
  void TeamID(const std::string& value);
  int TeamUniformSelectNumber() const;
  void TeamUniformSelectNumber(int value);

  // The last team with the saved id, else the ZORVIK team; null (logged) when neither exists.
  std::shared_ptr<Team> GetCurrentTeam() const;
  // The last team with the tag, or null.
  std::shared_ptr<Team> GetTeam(TeamTag tag) const;
  // The team whose meshes and materials the uniform parts wear: the entry at the saved
  // position, or the current team when the position is outside the catalogue.
  std::shared_ptr<Team> GetUniformTeam() const;

  // Saves the id and the position of the first team with it (-1 when none has it).
  void SetDraftedTeam(const std::string& teamID);
  // Keeps the number (clamped to 0..99) and writes its digits on the back-number materials.
  void SetTeamUniform(int number);
  // [left, right] digit textures; one digit shows a 0 on the left.
  std::vector<std::shared_ptr<engine::Texture>> GetMaterialTexturesForTeamUniformNumber(int number) const;
  std::shared_ptr<engine::Texture> GetMaterialTextureForTeamUniformNumber(int digit) const;
  // The decimal digits, most significant first (of the magnitude, for a negative number).
  static std::vector<int> IntToArray(int value);

  void SetHelmet(engine::MeshRenderer* renderer, engine::MeshFilter* filter);
  void SetTopOufit(engine::SkinnedMeshRenderer* renderer, OutfitType type);
  void SetBottomOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type);
  void SetShoesOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type);

  // The back number shows on the match uniform and hides on the training kit, at once.
  void DisableNumberFromTrainingJersey(OutfitType type);
  // After `delay` seconds both back-number materials take the alpha at once.
  void FadeBackNumberMaterials(float alpha, float delay);

  static void SetMaterialTexture(engine::Material* material, std::shared_ptr<engine::Texture> texture);
  static void SetMaterialOffsetX(engine::Material* material, float x);
  bool SetRandomTeamUniform() const { return setRandomTeamUniform; }

 private:
  static std::string Key(std::string_view suffix);
  // Writes the number's digits without keeping it (dressing shows the number already kept).
  void ShowBackNumber(int number);
  void SetBackNumberAlpha(float alpha);
  engine::Task<> FadeAfter(float alpha, float delay);
  // Dresses trousers or shoes: the mesh at `meshIndex` and the palette on slot 0.
  void SetLowerOutfit(engine::SkinnedMeshRenderer* renderer, OutfitType type, std::size_t meshIndex, const char* part);

  int teamUniformSelectNumber = 0;
};

}  // namespace RuzaduVaved
