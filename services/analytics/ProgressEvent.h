#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/sdk/gameanalytics/GameAnalyticsEnums.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// A progression of one to three parts joined by '|'.
class ProgressEvent : public GameAnalyticsEvent {
 public:
  static constexpr std::size_t MaxProgressionKeyCharLength = 64;

  ProgressEvent(engine::GAProgressionStatus status, std::string progress, std::optional<int> score,
                SharedParams customFields)
      : status(status), progress(std::move(progress)), score(score), customFields(std::move(customFields)) {}

  // Parts longer than the limit are cut with a warning; more than three parts are refused.
  void Track() override;
  nlohmann::ordered_json ToJson() const override;

  engine::GAProgressionStatus status;
  std::string progress;
  std::optional<int> score;
  SharedParams customFields;  // null: none
};

}  // namespace RuzaduVaved::Framework::Analytics
