/*
 * Dresses the loading panel in the sprite and colour from the settings, and keeps an optional
 * camera switched on from just before it appears until it has disappeared.
 */
#include "ui/panels/LoadingPanel.h"

#include "core/registry/Zorvik.h"
#include "core/registry/ZorvikSettings.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::PanelSystem {

// Passes the references copied from the original through the clone map, so that the clone works on
// its own images and camera.
void LoadingPanel::OnCloned(const engine::CloneMap& map) {
  BasePanel::OnCloned(map);
  loadingImage = map.Remap(loadingImage.get());
  coloredLoadingImage = map.Remap(coloredLoadingImage.get());
  tempCamera = map.Remap(tempCamera.get());
}

void LoadingPanel::OnEnable() {
  BasePanel::OnEnable();
  ZorvikSettings* settings = Zorvik::Settings();
  // Without settings the images keep the sprite and colour they already have.
  if (!settings) return;
  if (loadingImage) loadingImage->SetSprite(settings->LoadingSprite());
  if (coloredLoadingImage) {
    coloredLoadingImage->SetSprite(settings->LoadingSprite());
    coloredLoadingImage->SetColor(settings->LoadingColor());
  }
}

void LoadingPanel::PreAppear() {
  BasePanel::PreAppear();
  transform()->SetAsLastSibling();
  if (tempCamera) tempCamera->gameObject()->SetActive(true);
}

void LoadingPanel::PostDisappear() {
  BasePanel::PostDisappear();
  transform()->SetAsLastSibling();
  // Switched off only here, after the disappearance, so the camera stays on through both
  // animations.
  if (tempCamera) tempCamera->gameObject()->SetActive(false);
}

}  // namespace RuzaduVaved::PanelSystem
