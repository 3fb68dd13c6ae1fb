#pragma once

#include <string>
#include <string_view>

#include "framework/common/TextHelpers.h"
#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::Framework::Analytics {

// One ad impression, show or click with its revenue.
class ImpressionData {
 public:
  // By the ad format's name, lower-cased and trimmed.
  bool IsBanner() const { return FormatHas("banner") || FormatHas("leader"); }
  bool IsInterstitial() const { return FormatHas("inter"); }
  bool IsRewarded() const { return FormatHas("rewarded"); }

  double Revenue = 0.0;  // in the mediation's revenue unit
  std::string NetworkName;
  std::string Placement;
  ExtraParams Extras;  // null when missing
  std::string ADType;  // the ad format as the mediation names it
  std::string MediationType;

 private:
  bool FormatHas(std::string_view part) const {
    return Common::TextHelpers::Contains(Common::TextHelpers::ToLower(Common::TextHelpers::Trim(ADType)), part);
  }
};

}  // namespace RuzaduVaved::Framework::Analytics
