#pragma once

#include <optional>
#include <string>

#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// A design event with an optional value and custom fields.
class DesignEvent : public GameAnalyticsEvent {
 public:
  DesignEvent(std::string eventName, std::optional<float> eventValue, SharedParams customFields)
      : eventName(std::move(eventName)), eventValue(eventValue), customFields(std::move(customFields)) {}

  // Fields that carry the back-end's "up." marks are cleaned first (see CleanFields).
  void Track() override;
  nlohmann::ordered_json ToJson() const override;

  // When any key or value text holds "up.": every "up." removed from keys and value texts, and
  // entries whose key or text still holds a '.' left out; the values become texts. Throws when
  // two entries clean to one key. Nothing when no entry holds "up.".
  static std::optional<ExtraParams> CleanFields(const ExtraParams& fields);

  std::string eventName;
  std::optional<float> eventValue;
  SharedParams customFields;  // null: none
};

}  // namespace RuzaduVaved::Framework::Analytics
