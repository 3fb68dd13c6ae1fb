#pragma once

#include "engine/sdk/max/MaxBannerView.h"
#include "engine/sdk/max/MaxFullscreenAd.h"

namespace engine {

// Puts the SDK's ads on screen. The windowed program draws a shown full-screen ad as an overlay
// over everything (the format, the network, a countdown of remaining() seconds, and a close
// button once closable()), taking a tap on the ad as Click() and the button as Close(); and a
// banner as a strip at its position. Headless, HeadlessAdPresenter closes each ad when its
// countdown has ended. Called from the frame loop.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;

  virtual void Opened(MaxFullscreenAd& ad) { (void)ad; }
  // Every frame while the ad shows, after its countdown has advanced.
  virtual void Update(MaxFullscreenAd& ad) = 0;
  virtual void Closed(const MaxFullscreenAd& ad) { (void)ad; }
  // A banner was created, shown, hidden, loaded, recoloured or destroyed.
  virtual void BannerChanged(const MaxBannerView& banner) { (void)banner; }
};

}  // namespace engine
