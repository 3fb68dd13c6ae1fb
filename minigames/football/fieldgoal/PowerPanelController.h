#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::FootballKick {

class FootballKickMiniGameHandler;

// The power panel: a bar that fills and empties once a second until the player taps.
class PowerPanelController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.PowerPanelController";

  // Empties and hides the bar and makes its fill, paused.
  void Init(FootballKickMiniGameHandler* handler);

  float FillAmount() const { return fillImage ? fillImage->fillAmount() : 0.0f; }
  const engine::Tween& PowerTween() const { return powerTween; }

  // Editor data: drawn by its fill amount.
  engine::Ref<engine::Image> fillImage;

 private:
  engine::Ref<FootballKickMiniGameHandler> handler;
  engine::Tween powerTween;
};

}  // namespace RuzaduVaved::FootballKick
