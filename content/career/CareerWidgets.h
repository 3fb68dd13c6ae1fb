#pragma once

#include <string>
#include <vector>

#include "core/levels/StatsType.h"
#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}

namespace RuzaduVaved {
class CharacterStatsController;
class MuscleMassPanelController;
}  // namespace RuzaduVaved

namespace content {

// The career's screen pieces, built from the kit: the won menu's stat rows, the profile's stat
// bars and the muscle-mass panel with its stars.
class CareerWidgets {
 public:
  struct StatLook {
    RuzaduVaved::LevelSystem::StatsType type;
    std::string name;
    std::string icon;
    engine::Color color;
  };
  // One per stat, in the enumeration's order.
  static const std::vector<StatLook>& StatLooks();

  static constexpr engine::Vector2 kRowSize{300.0f, 56.0f};
  static constexpr engine::Vector2 kBarSize{440.0f, 76.0f};

  // A stat row: a round badge with the stat's icon and the "+ 15 Fame" text beside it.
  static RuzaduVaved::CharacterStatsController* StatRow(const std::string& name, engine::Transform* parent,
                                                        engine::Vector2 position);
  // One profile stat bar: icon, name, "value / target" and the fill; the view on its root and
  // the data part on the child "Data".
  static engine::Prefab StatBarTemplate();
  // The muscle-mass panel: a row of five stars, the percent and the arrow, in a rounded card.
  static RuzaduVaved::MuscleMassPanelController* MuscleMassPanel(engine::Transform* parent, engine::Vector2 position);
  static engine::Prefab StarTemplate();
};

}  // namespace content
