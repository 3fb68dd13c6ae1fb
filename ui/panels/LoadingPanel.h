#pragma once

#include "engine/core/Ref.h"
#include "ui/panels/BasePanel.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace RuzaduVaved::PanelSystem {

// The panel that covers scene loads, showing the game settings' loading picture and colour;
// its animation comes from its extensions. It comes to the front whenever it appears.
class LoadingPanel : public BasePanel {
 public:
  LoadingPanel() = default;
  LoadingPanel(const LoadingPanel& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  engine::Ref<engine::Image> loadingImage;
  engine::Ref<engine::Image> coloredLoadingImage;
  // Optional: a camera switched on while the panel shows.
  engine::Ref<engine::Camera> tempCamera;

 protected:
  void OnEnable() override;
  void PreAppear() override;
  void PostDisappear() override;
};

}  // namespace RuzaduVaved::PanelSystem
