#pragma once

#include <cstdint>
#include <string>

#include "engine/sdk/max/MaxAdFormat.h"
#include "engine/sdk/max/MaxNetworkSettings.h"

namespace engine {

// The simulated network behind MaxSdk and the controls tests use on it. Fill decisions come from
// a generator of the SDK's own, one stream per format seeded from SetSeed (the program's seed),
// drawn when a load is asked: the same seed and the same calls give the same ads. The game's
// engine::Random is never touched. Per-engine state, like MaxSdk's.
class MaxSdkSimulation {
 public:
  static MaxNetworkSettings& Settings();
  static void SetSeed(std::uint64_t seed);

  // The next loads of the format fill (true) or not, in the order given, before the fill rate
  // is drawn again.
  static void ForceNextLoad(MaxAdFormat format, bool fill);
  // Makes an interstitial or rewarded ad unit ready (or not) at once, without callbacks.
  static void SetReady(MaxAdFormat format, const std::string& adUnitIdentifier, bool ready);
  // While on, a show only takes the ad and reports nothing: the test fires displayed, reward,
  // revenue and hidden itself.
  static void SetManualShows(bool manual);

  // Callbacks by hand, raised on the next frame as the SDK would. On the shown ad they also move
  // it on (displayed opens it, hidden closes it); otherwise they carry a fresh ad info.
  static void FireDisplayed(MaxAdFormat format, const std::string& adUnitIdentifier);
  static void FireReward(MaxAdFormat format, const std::string& adUnitIdentifier);
  static void FireHidden(MaxAdFormat format, const std::string& adUnitIdentifier);
  static void FireClicked(MaxAdFormat format, const std::string& adUnitIdentifier);
  static void FireRevenue(MaxAdFormat format, const std::string& adUnitIdentifier, double revenue);
};

}  // namespace engine
