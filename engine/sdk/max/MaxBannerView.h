#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

enum class MaxBannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

// How a banner looks now, for the presenter: a strip of the screen's width and heightPixels
// high at its position, in its background colour, with the ad drawn while it is loaded.
struct MaxBannerView {
  std::string adUnitIdentifier;
  MaxBannerPosition position = MaxBannerPosition::BottomCenter;
  bool visible = false;    // shown by the game
  bool loaded = false;     // an ad is in it
  bool destroyed = false;  // the last view of a destroyed banner
  Color backgroundColor = Color::clear();
  float heightPixels = 0.0f;
};

}  // namespace engine
