/*
 * Turns the kit's team definitions into the Team records that a TeamUniformManager works from.
 * Teams builds new records on every call, but their logo and uniform materials come from the
 * shared KitMaterials. AddManager puts a manager on an object and fills it with such a list.
 */
#include "content/characters/TeamCatalogue.h"

#include "character/team/TeamUniformManager.h"
#include "content/kit/models/BodyType.h"
#include "content/kit/models/HumanoidMeshes.h"
#include "content/kit/models/KitMaterials.h"
#include "content/kit/models/TeamKits.h"
#include "engine/core/GameObject.h"

namespace content {

using RuzaduVaved::Team;
using RuzaduVaved::TeamTag;

std::vector<std::shared_ptr<Team>> TeamCatalogue::Teams() {
  using kit::HumanoidMeshes;
  const kit::BodyType body = kit::BodyType::Athlete;
  kit::KitMaterials& materials = kit::KitMaterials::Get();
  std::vector<std::shared_ptr<Team>> teams;
  for (int i = 0; i < kit::TeamKits::kTeams; ++i) {
    const kit::TeamKits::Kit& k = kit::TeamKits::Get(i);
    auto team = std::make_shared<Team>();
    // The index becomes the tag, so the kit's teams must keep the order of TeamTag.
    team->teamTag = static_cast<TeamTag>(i);
    team->teamID = k.id;
    for (int digit = 0; digit < 10; ++digit) {
      team->teamUniformNumberRanges.push_back({digit, k.digits[static_cast<std::size_t>(digit)]});
    }
    team->teamLogo = {k.id, k.logoSprite};
    team->teamPalette = {k.palette};
    team->teamMaterial = {materials.Logo(i), materials.Uniform(i)};
    // The order is helmet, jersey, trousers, shoes.
    team->teamUniformMesh.uniformMeshes = {HumanoidMeshes::Helmet(body), HumanoidMeshes::Jersey(body, false),
                                           HumanoidMeshes::Pants(body, false), HumanoidMeshes::Shoes(body)};
    // The null holds the helmet's place, so that the jersey stays at index 1, the trousers at 2
    // and the shoes at 3, as in the list above.
    team->trainingUniformMesh.trainingUniformMeshes = {nullptr, HumanoidMeshes::Jersey(body, true),
                                                       HumanoidMeshes::Pants(body, true), HumanoidMeshes::Shoes(body)};
    teams.push_back(std::move(team));
  }
  return teams;
}

RuzaduVaved::TeamUniformManager* TeamCatalogue::AddManager(engine::GameObject* object, bool randomNumber) {
  auto* manager = object->AddComponent<RuzaduVaved::TeamUniformManager>();
  manager->teams = Teams();
  // New materials for each manager, so that one wearer's number can change without changing
  // another's. Both start from the same values.
  manager->backNumberLeftMaterial = kit::KitMaterials::NewBackNumber(0, 0);
  manager->backNumberRightMaterial = kit::KitMaterials::NewBackNumber(0, 0);
  manager->setRandomTeamUniform = randomNumber;
  return manager;
}

}  // namespace content
