#pragma once

#include <memory>
#include <vector>

#include "character/team/Team.h"

namespace engine {
class GameObject;
}

namespace RuzaduVaved {
class TeamUniformManager;
}

namespace content {

// The league's nine teams as the team uniform manager's catalogue, made from the kit's team
// kits: digits, logo, palette, the shared uniform and logo materials of this engine, and the
// athlete's uniform and training meshes.
class TeamCatalogue {
 public:
  static std::vector<std::shared_ptr<RuzaduVaved::Team>> Teams();
  // A manager with the catalogue and two back-number materials of its own on `object`;
  // `randomNumber` makes it the manager of an extra with a number of its own.
  static RuzaduVaved::TeamUniformManager* AddManager(engine::GameObject* object, bool randomNumber = false);
};

}  // namespace content
