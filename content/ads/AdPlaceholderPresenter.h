#pragma once

#include "engine/core/Ref.h"
#include "engine/sdk/max/AdPresenter.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace content {

// The windowed program's picture of the mediation's ads, in the game's own look: a full-screen
// ad is a placeholder with its kind, placement and network, a countdown and a close button (a
// rewarded video can be closed early, which forfeits the reward); a tap elsewhere on it is a
// click. The banner is a strip of its height at the bottom of the screen, in its background
// colour, with the ad drawn while it is loaded. Built on first use, kept across scene loads.
class AdPlaceholderPresenter final : public engine::AdPresenter {
 public:
  static constexpr int kSortingOrder = 20000;  // over every game screen, under the debug panel

  void Opened(engine::MaxFullscreenAd& ad) override;
  void Update(engine::MaxFullscreenAd& ad) override;
  void Closed(const engine::MaxFullscreenAd& ad) override;
  void BannerChanged(const engine::MaxBannerView& banner) override;

  // The parts, for tests (null before the first ad).
  engine::GameObject* fullscreen() const { return fullscreen_.get(); }
  engine::GameObject* banner() const { return banner_.get(); }
  engine::Text* title() const { return title_.get(); }
  engine::Text* placement() const { return placement_.get(); }
  engine::Text* countdown() const { return countdown_.get(); }
  engine::Button* closeButton() const { return close_.get(); }
  engine::Button* adArea() const { return adArea_.get(); }

 private:
  void Build();
  void BuildFullscreen(engine::RectTransform* root);
  void BuildBanner(engine::RectTransform* root);
  void Refresh(const engine::MaxFullscreenAd& ad);

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::GameObject> fullscreen_;
  engine::Ref<engine::Button> adArea_;
  engine::Ref<engine::Image> icon_;
  engine::Ref<engine::Text> title_;
  engine::Ref<engine::Text> placement_;
  engine::Ref<engine::Text> network_;
  engine::Ref<engine::Image> progress_;
  engine::Ref<engine::Text> hint_;
  engine::Ref<engine::Text> countdown_;
  engine::Ref<engine::GameObject> countdownBadge_;
  engine::Ref<engine::Button> close_;
  engine::Ref<engine::GameObject> banner_;
  engine::Ref<engine::Image> bannerBackground_;
  engine::Ref<engine::GameObject> bannerContent_;
  engine::MaxFullscreenAd* shown_ = nullptr;  // between Opened and Closed
};

}  // namespace content
