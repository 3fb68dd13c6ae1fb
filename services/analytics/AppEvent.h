#pragma once

#include <optional>
#include <string>

#include "services/analytics/FacebookEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// One app event. It shares the caller's parameter map, so entries added to the map while the
// event waits in the queue go out with it.
class AppEvent : public FacebookEvent {
 public:
  AppEvent(std::string logEvent, std::optional<float> valueToSum, SharedParams parameters)
      : logEvent(std::move(logEvent)), valueToSum(valueToSum), parameters(std::move(parameters)) {}

  void Track() override;
  nlohmann::ordered_json ToJson() const override;

  // The parameters as the SDK takes them: a user-property entry ("up." and the name) that
  // joined the map while the event was queued goes by its plain name, as the SDK allows no
  // '.' in a name; it is left out when that name is taken or still holds a '.'.
  engine::SdkParameters SdkParameters() const;

  std::string logEvent;
  std::optional<float> valueToSum;
  SharedParams parameters;  // null: none
};

}  // namespace RuzaduVaved::Framework::Analytics
