#pragma once

#include <array>
#include <limits>
#include <string>

#include "engine/sdk/max/MaxAdFormat.h"
#include "engine/sdk/max/MaxReward.h"

namespace engine {

// The simulated ad network of one format.
struct MaxFormatSettings {
  double fillRate = 1.0;     // the chance that a load gets an ad, 0 to 1
  double loadLatency = 1.0;  // seconds of real time from a load to its answer; infinity: never
  double adLength = 5.0;     // seconds a full-screen ad plays before it may close
  double revenue = 0.001;    // US dollars paid per impression
};

// The simulated SDK and network. Read at each call, so a change applies to the next one.
struct MaxNetworkSettings {
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  std::array<MaxFormatSettings, 4> formats = {{
      {1.0, 0.5, 0.0, 0.0005},  // banner
      {0.9, 1.0, 5.0, 0.01},    // interstitial
      {0.9, 1.5, 15.0, 0.02},   // rewarded
      {1.0, 0.5, 0.0, 0.001},   // medium rectangle
  }};
  double initLatency = 1.0;  // seconds from InitializeSdk to its callback; kNever: it never comes
  double bannerRefreshInterval = 30.0;
  bool consentDialogApplies = false;
  std::string countryCode = "US";
  std::string networkName = "AppLovin";
  MaxReward reward;

  MaxFormatSettings& format(MaxAdFormat f) { return formats[MaxAdFormats::Index(f)]; }
  const MaxFormatSettings& format(MaxAdFormat f) const { return formats[MaxAdFormats::Index(f)]; }
};

}  // namespace engine
