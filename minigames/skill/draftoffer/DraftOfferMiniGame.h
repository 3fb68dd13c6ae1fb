#pragma once

#include <string_view>

#include "core/levels/MiniGameBase.h"

namespace RuzaduVaved::DraftOffer {

// The draft offer's data: nothing beyond the base's; the offers are the level's.
class DraftOfferMiniGame : public LevelSystem::MiniGameBase {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferMiniGame";
};

}  // namespace RuzaduVaved::DraftOffer
