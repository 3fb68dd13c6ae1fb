/*
 * Writes the number of the current level into a label at start, and does nothing if the label or
 * the level service is missing.
 */
#include "ui/home/LevelIndicatorHandler.h"

#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved::StandardUiComponents {

void LevelIndicatorHandler::OnCloned(const engine::CloneMap& map) { levelText = map.Remap(levelText.get()); }

void LevelIndicatorHandler::Start() {
  auto* levels = Zorvik::GetService<LevelSystem::LevelService>();
  if (!levelText || !levels) return;
  // The service counts from zero, so number 0 reads "Level 1".
  levelText->SetText(engine::Format::Apply("Level {0}", levels->CurrentLevelNumber() + 1));
}

}  // namespace RuzaduVaved::StandardUiComponents
