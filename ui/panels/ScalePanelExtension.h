#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "ui/panels/BasePanelExtension.h"

namespace RuzaduVaved::PanelSystem {

// Scales its own rectangle. Its disappearance eases as a whole, the scale tween inside with the library's default ease.
class ScalePanelExtension : public BasePanelExtension {
 public:
  engine::Ease appearEase = engine::Ease::Linear;
  engine::Ease disappearEase = engine::Ease::Linear;
  engine::Vector3 appearScale = engine::Vector3(1.0f, 1.0f, 1.0f);
  engine::Vector3 disappearScale = engine::Vector3(0.0f, 0.0f, 0.0f);
  bool isVisibleAtStart = false;

  void Appear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;
  void Disappear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;

 protected:
  void ApplyStartingValue() override;
};

}  // namespace RuzaduVaved::PanelSystem
