#pragma once

#include "engine/sdk/max/AdPresenter.h"

namespace engine {

// No screen: an ad shows for its length and closes itself.
class HeadlessAdPresenter final : public AdPresenter {
 public:
  void Update(MaxFullscreenAd& ad) override {
    if (ad.closable()) ad.Close();
  }
};

}  // namespace engine
