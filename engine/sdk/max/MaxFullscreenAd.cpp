/*
 * Builds a full-screen ad and notes requests to close or click it without changing its state.
 */
#include "engine/sdk/max/MaxFullscreenAd.h"

namespace engine {

MaxFullscreenAd::MaxFullscreenAd(MaxAdFormat format, MaxAdInfo info, double length)
    : format_(format), info_(std::move(info)), length_(length) {}

void MaxFullscreenAd::Close() {
  // Repeated closes collapse into one flag, while clicks are counted one by one.
  if (state_ == State::Showing) closeRequested_ = true;
}

void MaxFullscreenAd::Click() {
  if (state_ == State::Showing) ++clicksRequested_;
}

}  // namespace engine
