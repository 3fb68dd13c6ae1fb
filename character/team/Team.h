/*
 * Groups what the uniform manager needs to dress characters in one team.
 */
#pragma once

#include <string>
#include <vector>

#include "character/team/TeamLogo.h"
#include "character/team/TeamMaterials.h"
#include "character/team/TeamPalette.h"
#include "character/team/TeamTag.h"
#include "character/team/TeamUniformMesh.h"
#include "character/team/TeamUniformNumberRange.h"
#include "character/team/TrainingUniformMesh.h"

namespace RuzaduVaved {

// One entry of the team catalogue.
struct Team {
  TeamTag teamTag = TeamTag::ZORVIK;
  // Compared with the saved id to find the player's team.
  std::string teamID;
  // Holds the textures of the back number's digits.
  std::vector<TeamUniformNumberRange> teamUniformNumberRanges;
  TeamLogo teamLogo;
  TeamPalette teamPalette;
  TeamMaterials teamMaterial;
  // Meshes are read by position: helmet, jersey, trousers, shoes.
  TeamUniformMesh teamUniformMesh;
  TrainingUniformMesh trainingUniformMesh;
};

}  // namespace RuzaduVaved
