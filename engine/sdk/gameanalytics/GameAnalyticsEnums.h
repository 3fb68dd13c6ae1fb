/*
 * Numbers the progression statuses, ad actions and ad types used by analytics events; zero is
 * Undefined in each enum, so a value-initialised variable names no real choice.
 */
#pragma once

namespace engine {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

enum class GAAdAction {
  Undefined = 0,
  Clicked = 1,
  Show = 2,
  FailedShow = 3,
  RewardReceived = 4,
  Request = 5,
  Loaded = 6
};

enum class GAAdType {
  Undefined = 0,
  Video = 1,
  RewardedVideo = 2,
  Playable = 3,
  Interstitial = 4,
  OfferWall = 5,
  Banner = 6
};

}  // namespace engine
