#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/StatsType.h"
#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved {

// How the won menu's stat rows look: per stat its icons and text, and the shared backgrounds
// and colours of gains and losses.
class StatsVisualData : public engine::Asset {
 public:
  static constexpr std::string_view kResourceName = "StatsVisualData";

  struct CommonSettings {
    std::shared_ptr<engine::Sprite> positiveIconBG;
    std::shared_ptr<engine::Sprite> negativeIconBG;
    engine::Color positiveColor;
    engine::Color negativeColor;
  };

  struct StatSettings {
    LevelSystem::StatsType statsType = LevelSystem::StatsType::Fame;
    std::shared_ptr<engine::Sprite> positiveIcon;
    std::shared_ptr<engine::Sprite> negativeIcon;
    std::string statText;
  };

  CommonSettings commonSettings;
  std::vector<StatSettings> statsSettings;

  // The first settings of `type`, or null.
  const StatSettings* Find(LevelSystem::StatsType type) const {
    for (const StatSettings& s : statsSettings) {
      if (s.statsType == type) return &s;
    }
    return nullptr;
  }
};

}  // namespace RuzaduVaved
