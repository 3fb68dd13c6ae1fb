/*
 * Lists the live tutorials and creates new ones through the panel service. Create in the header
 * picks a template, and Copy hands it to that service along with a canvas.
 */
#include "ui/tutorials/TutorialService.h"

#include "engine/ui/Canvas.h"
#include "ui/panels/PanelService.h"

namespace RuzaduVaved::TutorialSystem {

engine::Canvas* TutorialService::Canvas() {
  if (!canvas) canvas = GetComponent<engine::Canvas>();
  return canvas.get();
}

// Empty without a panel service. The pointers don't own the panels, so they shouldn't be kept
// beyond a panel's life.
std::vector<IHandTutorial*> TutorialService::HandTutorials() const {
  std::vector<IHandTutorial*> out;
  auto* panels = Zorvik::GetService<PanelSystem::PanelService>();
  if (!panels) return out;
  for (const auto& panel : panels->Panels()) {
    if (auto* tutorial = dynamic_cast<IHandTutorial*>(panel.get())) out.push_back(tutorial);
  }
  return out;
}

BaseHandTutorial* TutorialService::Copy(engine::Canvas* under, BaseHandTutorial* tutorialTemplate) {
  if (!under) under = Canvas();
  auto* panels = Zorvik::GetService<PanelSystem::PanelService>();
  return panels ? panels->Create<BaseHandTutorial>(under, tutorialTemplate) : nullptr;
}

}  // namespace RuzaduVaved::TutorialSystem
