/*
 * Writes the sprites, text and colour that a caller hands over into one stat row, skipping a
 * widget that is not assigned.
 */
#include "character/stats/CharacterStatsController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/panels/BasePanel.h"

namespace RuzaduVaved {

void CharacterStatsController::Init(PanelSystem::BasePanel* levelWonMenu) { gameWonMenu = levelWonMenu; }

void CharacterStatsController::SetData(std::shared_ptr<engine::Sprite> iconSprite,
                                       std::shared_ptr<engine::Sprite> backgroundSprite) {
  if (icon) {
    icon->SetSprite(std::move(iconSprite));
    // Must follow SetSprite, because the size is taken from the sprite just set.
    icon->SetNativeSize();
  }
  if (background) background->SetSprite(std::move(backgroundSprite));
}

void CharacterStatsController::SetText(bool isPositive, const std::string& text, const std::string& valueText) {
  // The sign comes from isPositive alone, so valueText should carry none: false with "5" and
  // "Health" gives "- 5 Health".
  if (statText) statText->SetText((isPositive ? "+ " : "- ") + valueText + " " + text);
}

void CharacterStatsController::SetTextColor(engine::Color color) {
  if (statText) statText->SetColor(color);
}

}  // namespace RuzaduVaved
