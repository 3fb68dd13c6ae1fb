#pragma once

namespace RuzaduVaved::Framework::Common {

// The format of an ad; 0 to 6 are the analytics SDK's own numbers.
enum class AdType {
  Undefined = 0,
  Video = 1,
  RewardedVideo = 2,
  Playable = 3,
  Interstitial = 4,
  OfferWall = 5,
  Banner = 6,
  Portfolio = 7
};

}  // namespace RuzaduVaved::Framework::Common
