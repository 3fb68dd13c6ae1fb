#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/max/MaxAdFormat.h"
#include "engine/sdk/max/MaxAdInfo.h"
#include "engine/sdk/max/MaxErrorInfo.h"
#include "engine/sdk/max/MaxReward.h"
#include "engine/sdk/max/MaxSdkConfiguration.h"

namespace engine {

// The callbacks of one ad format, for every ad unit of it; the first argument is the ad unit id.
// Banners raise loaded (at every refresh), load failed, clicked and revenue paid; interstitials
// and rewarded ads all but the reward, which only rewarded ads raise.
struct MaxAdCallbacks {
  Event<const std::string&, const MaxAdInfo&> OnAdLoadedEvent;
  Event<const std::string&, const MaxErrorInfo&> OnAdLoadFailedEvent;
  Event<const std::string&, const MaxAdInfo&> OnAdDisplayedEvent;
  Event<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> OnAdDisplayFailedEvent;
  Event<const std::string&, const MaxAdInfo&> OnAdHiddenEvent;
  Event<const std::string&, const MaxAdInfo&> OnAdClickedEvent;
  Event<const std::string&, const MaxAdInfo&> OnAdRevenuePaidEvent;
  Event<const std::string&, const MaxReward&, const MaxAdInfo&> OnAdReceivedRewardEvent;
};

// Every callback of the SDK. All are raised from the frame loop, never inside an SDK call.
struct MaxSdkCallbacks {
  Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
  MaxAdCallbacks Banner;
  MaxAdCallbacks Interstitial;
  MaxAdCallbacks Rewarded;
  MaxAdCallbacks MRec;

  MaxAdCallbacks& For(MaxAdFormat format);
};

}  // namespace engine
