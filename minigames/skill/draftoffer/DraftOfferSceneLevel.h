#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/levels/SceneLevel.h"
#include "minigames/skill/draftoffer/DraftData.h"

namespace RuzaduVaved::DraftOffer {

// A draft level: its offers, one card each, in the order of the cards.
class DraftOfferSceneLevel : public LevelSystem::SceneLevel {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferSceneLevel";

  struct TeamAssets {
    std::shared_ptr<DraftData> draftData;
  };

  std::vector<TeamAssets> teamAssets;
};

}  // namespace RuzaduVaved::DraftOffer
