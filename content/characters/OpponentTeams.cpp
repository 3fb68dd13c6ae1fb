/*
 * Builds the data asset that gives opponents their body meshes, kit textures and back-number
 * digits. Register hands the resource system the Make function under the asset's name, and the
 * code that adds opponents loads it by that same name.
 */
#include "content/characters/OpponentTeams.h"

#include <string>

#include "character/models/AITeams.h"
#include "content/kit/models/BodyType.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/TeamKits.h"
#include "engine/core/Resources.h"

namespace content {

using RuzaduVaved::AITeams;

std::shared_ptr<engine::Asset> OpponentTeams::Make() {
  auto asset = std::make_shared<AITeams>();
  asset->SetName(std::string(AITeams::kResourceName));
  // The opponent body: 0 skin, 1 kit, 2 tens digit, 3 units digit, 4 face.
  asset->backNumberLeftReferenceIndex = 2;
  // With tens on slot 2 and units on slot 3, the number 47 puts 4 on the first and 7 on the
  // second.
  asset->backNumberRightReferenceIndex = 3;
  asset->minMaxCharacterScale = {0.94f, 1.08f};
  using kit::BodyType;
  for (BodyType type : {BodyType::Athlete, BodyType::Lineman, BodyType::Slim}) {
    asset->skinMesh.push_back(kit::HumanoidMeshes::Opponent(type));
  }
  // The index is also cast to the team tag, so the kit's opponents must stay in the order of
  // AITeamTag.
  for (int tag = 0; tag < kit::TeamKits::kOpponents; ++tag) {
    const kit::TeamKits::Kit& k = kit::TeamKits::Opponent(tag);
    RuzaduVaved::AITeam team;
    team.aiTeamTag = static_cast<RuzaduVaved::AITeamTag>(tag);
    team.aiTeamUniformTexture = k.palette;
    // The kit slot of the body layout above.
    team.materialReferenceId = 1;
    for (int digit = 0; digit < 10; ++digit) team.aiTeamUniformNumberRanges.push_back({digit, k.digits[static_cast<std::size_t>(digit)]});
    asset->aiTeams.push_back(std::move(team));
  }
  return asset;
}

void OpponentTeams::Register() { engine::Resources::Register(std::string(AITeams::kResourceName), Make); }

}  // namespace content
