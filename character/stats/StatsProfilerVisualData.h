#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/StatsType.h"
#include "engine/core/Asset.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"

namespace RuzaduVaved {

// The profile's stat bars: the template of one bar, how fast bars fill, and one entry per bar.
class StatsProfilerVisualData : public engine::Asset {
 public:
  static constexpr std::string_view kResourceName = "StatsProfilerVisualData";

  struct Data {
    LevelSystem::StatsType statsType = LevelSystem::StatsType::Fame;
    engine::Color color;
    std::shared_ptr<engine::Sprite> icon;
    std::string name;
  };

  engine::Prefab dataControllerTemplate;
  // Fill units per second.
  float fillSpeed = 1.0f;
  engine::Ease fillEase = engine::Ease::OutQuad;
  std::vector<Data> datas;
};

}  // namespace RuzaduVaved
