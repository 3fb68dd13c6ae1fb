/*
 * Holds the settings of an alpha fade, whose two end values serve both as tween targets and as the
 * choice of starting alpha.
 */
#pragma once

#include <optional>

#include "engine/tween/Ease.h"
#include "ui/panels/BasePanelExtension.h"

namespace RuzaduVaved::PanelSystem {

// Fades the alpha of the canvas group on its own object.
class FadePanelExtension : public BasePanelExtension {
 public:
  engine::Ease appearEase = engine::Ease::Linear;
  engine::Ease disappearEase = engine::Ease::Linear;
  float appearFade = 1.0f;
  float disappearFade = 0.0f;
  // Picks the alpha set at initialization, appearFade if true and disappearFade if false; it
  // starts no animation.
  bool isVisibleAtStart = false;

  void Appear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;
  void Disappear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;

 protected:
  void ApplyStartingValue() override;
};

}  // namespace RuzaduVaved::PanelSystem
