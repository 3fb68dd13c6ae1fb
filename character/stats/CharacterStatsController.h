#pragma once

#include <memory>
#include <string>

#include "core/levels/StatsType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved::PanelSystem {
class BasePanel;
}

namespace RuzaduVaved {

// One stat row of the level-won menu: an icon on a background and "+ 15 Fame".
class CharacterStatsController : public engine::Behaviour {
 public:
  // Editor data.
  engine::Ref<engine::Text> statText;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> background;

  engine::Ref<PanelSystem::BasePanel> gameWonMenu;
  LevelSystem::StatsType statsType = LevelSystem::StatsType::Fame;

  void Init(PanelSystem::BasePanel* levelWonMenu);
  void SetStatsType(LevelSystem::StatsType type) { statsType = type; }
  // The icon at its sprite's own size, and the background.
  void SetData(std::shared_ptr<engine::Sprite> iconSprite, std::shared_ptr<engine::Sprite> backgroundSprite);
  // "+ " (or "- "), the value, a space and the stat's text.
  void SetText(bool isPositive, const std::string& text, const std::string& valueText);
  void SetTextColor(engine::Color color);
};

}  // namespace RuzaduVaved
