#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "character/models/AITeam.h"
#include "engine/core/Asset.h"
#include "engine/math/Vector2.h"
#include "engine/render/Mesh.h"

namespace RuzaduVaved {

// The data asset of the opponents: their teams, the body's two back-number slots, the range of
// their sizes and the bodies they are drawn with.
class AITeams : public engine::Asset {
 public:
  static constexpr std::string_view kResourceName = "AITeams";

  std::vector<AITeam> aiTeams;
  int backNumberLeftReferenceIndex = 2;
  int backNumberRightReferenceIndex = 3;
  engine::Vector2 minMaxCharacterScale{1.0f, 1.0f};
  std::vector<std::shared_ptr<engine::Mesh>> skinMesh;
};

}  // namespace RuzaduVaved
