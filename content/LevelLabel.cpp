/*
 * Shows the current level's number in the text beside it, read once at start.
 */
#include "content/LevelLabel.h"

#include <string>

#include "core/levels/LevelService.h"
#include "core/registry/Zorvik.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace content {

void LevelLabel::Start() {
  auto* text = GetComponent<engine::Text>();
  if (!text) return;
  auto* levels = RuzaduVaved::Zorvik::GetService<RuzaduVaved::LevelSystem::LevelService>();
  // The service counts from 0, so 4 reads "LEVEL 5"; without a service it reads "LEVEL 1".
  text->SetText("LEVEL " + std::to_string(levels ? levels->CurrentLevelNumber() + 1 : 1));
}

}  // namespace content
