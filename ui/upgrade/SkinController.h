#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved {

class UpgradeableObjectPreviewButton;

// The skin strip's buttons: each that has an image of its own shows the strip's sprite of the
// same position.
class SkinController : public engine::Behaviour {
 public:
  std::vector<engine::Ref<UpgradeableObjectPreviewButton>> skins;
  std::vector<std::shared_ptr<engine::Sprite>> skinSprites;

  void Init();
};

}  // namespace RuzaduVaved
