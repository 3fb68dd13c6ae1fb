/*
 * Holds the settings of a size animation, whose two end sizes are both tween targets and
 * candidates for the starting size.
 */
#pragma once

#include <optional>

#include "engine/tween/Ease.h"
#include "ui/panels/BasePanelExtension.h"

namespace RuzaduVaved::PanelSystem {

// Sizes its own rectangle; width and height go to the same value.
class RectSizePanelExtension : public BasePanelExtension {
 public:
  engine::Ease appearEase = engine::Ease::Linear;
  engine::Ease disappearEase = engine::Ease::Linear;
  float appearSize = 512.0f;
  float disappearSize = 0.0f;
  // Picks only the size set at initialization, appearSize if true and disappearSize if false; the
  // object's active state is not touched.
  bool isActiveAtStart = false;

  void Appear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;
  void Disappear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;

 protected:
  void ApplyStartingValue() override;
};

}  // namespace RuzaduVaved::PanelSystem
