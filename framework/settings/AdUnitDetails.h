#pragma once

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Ads {

// The ad unit ids of one mediation, per platform. An empty id means that format is not used.
class AdUnitDetails {
 public:
  ZorvikPlatformSpecificString BannerAdUnit;
  ZorvikPlatformSpecificString InterstitialAdUnit;
  ZorvikPlatformSpecificString RewardedVideoAdUnit;
  ZorvikPlatformSpecificString PortfolioAdUnit;

  bool operator==(const AdUnitDetails&) const = default;
};

}  // namespace RuzaduVaved::Framework::Ads

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::Ads::AdUnitDetails> {
  static const ReflectedType& Get();
};
