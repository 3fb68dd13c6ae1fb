#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "ui/panels/BasePanelExtension.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::PanelSystem {

// The loading panel's reveal: the picture and its coloured copy settle and the background
// fades in; on leaving, the pictures grow a little and fade, then the background and the rest
// of the panel fade out. Nothing masks the pictures, so they grow only modestly: scaled past the
// screen, a small sprite fills it with blurred blots. Its times are fixed (done 0.55 s after appearing, 0.9 s after
// disappearing); the panel's delay and duration and the timing fields do not change them.
class MaskFadePanelExtension : public BasePanelExtension {
 public:
  static constexpr float kAppearTime = 0.55f;
  static constexpr float kDisappearTime = 0.9f;
  static constexpr float kDisappearScale = 1.3f;

  MaskFadePanelExtension() {
    appearDelay = 0.0f;
    disappearDelay = 0.3f;
    appearDuration = 0.75f;
    disappearDuration = 1.0f;
  }
  MaskFadePanelExtension(const MaskFadePanelExtension& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Image> loadingImage;
  engine::Ref<engine::Image> coloredLoadingImage;
  engine::Ref<engine::Image> backgroundImage;

  void Appear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;
  void Disappear(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) override;

 protected:
  void ApplyStartingValue() override;
};

}  // namespace RuzaduVaved::PanelSystem
