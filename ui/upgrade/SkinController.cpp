/*
 * Rebuilds the button list from the children and deals the sprites out to their images in child
 * order.
 */
#include "ui/upgrade/SkinController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/upgrade/UpgradeableObjectPreviewButton.h"

namespace RuzaduVaved {

void SkinController::Init() {
  skins.clear();
  for (UpgradeableObjectPreviewButton* button : GetComponentsInChildren<UpgradeableObjectPreviewButton>()) skins.emplace_back(button);
  std::size_t i = 0;
  for (const auto& skin : skins) {
    auto* image = skin ? skin->GetComponent<engine::Image>() : nullptr;
    if (!image) continue;
    if (i < skinSprites.size()) image->SetSprite(skinSprites[i]);
    // Counts images, not buttons: if only buttons 0 and 2 have one, button 2 gets sprite 1.
    ++i;
  }
}

}  // namespace RuzaduVaved
