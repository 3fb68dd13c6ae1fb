#pragma once

#include <string>

#include "framework/common/AdAction.h"
#include "framework/common/AdType.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// An ad event. Actions and types the SDK does not number (outside 1 to 6) go as 0.
class AdEvent : public GameAnalyticsEvent {
 public:
  AdEvent(Common::AdAction adAction, Common::AdType adType, std::string mediationType, std::string placement,
          SharedParams customFields)
      : adAction(adAction),
        adType(adType),
        mediationType(std::move(mediationType)),
        placement(std::move(placement)),
        customFields(std::move(customFields)) {}

  void Track() override;
  nlohmann::ordered_json ToJson() const override;

  Common::AdAction adAction;
  Common::AdType adType;
  std::string mediationType;
  std::string placement;
  SharedParams customFields;  // null: none
};

}  // namespace RuzaduVaved::Framework::Analytics
