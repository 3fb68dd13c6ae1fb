#pragma once

#include <memory>
#include <vector>

#include "character/models/AITeamTag.h"
#include "character/models/AITeamUniformNumberRange.h"
#include "engine/render/Texture.h"

namespace RuzaduVaved {

// An opponent team: its kit texture, the body's material slot that shows it, and its digits.
struct AITeam {
  AITeamTag aiTeamTag = AITeamTag::EnemyTeamOne;
  std::shared_ptr<engine::Texture> aiTeamUniformTexture;
  int materialReferenceId = 0;
  std::vector<AITeamUniformNumberRange> aiTeamUniformNumberRanges;
};

}  // namespace RuzaduVaved
