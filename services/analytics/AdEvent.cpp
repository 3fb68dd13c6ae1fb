/*
 * Sends one ad event to GameAnalytics and gives its JSON form. An SDK error is logged and not
 * passed on to the caller of Track.
 */
#include "services/analytics/AdEvent.h"

#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/GameAnalyticsWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
int Numbered(int value) { return value >= 1 && value <= 6 ? value : 0; }
}  // namespace

void AdEvent::Track() {
  auto action = static_cast<engine::GAAdAction>(Numbered(static_cast<int>(adAction)));
  auto type = static_cast<engine::GAAdType>(Numbered(static_cast<int>(adType)));
  try {
    engine::GameAnalytics::NewAdEvent(action, type, mediationType, placement,
                                      customFields ? ParamValues::ToSdk(*customFields) : engine::SdkParameters{});
  } catch (const std::exception& e) {
    Common::ZorvikLog::LogE(GameAnalyticsWrapper::TAG, e.what());
  }
}

nlohmann::ordered_json AdEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // The JSON keeps the raw number: an action of 7 is written as 7 here, while Track sends it as 0.
  json["adAction"] = static_cast<int>(adAction);
  json["adType"] = static_cast<int>(adType);
  json["mediationType"] = mediationType;
  json["placement"] = placement;
  // Absent fields become a JSON null here, but an empty parameter set in Track.
  json["customFields"] = customFields ? *customFields : nlohmann::ordered_json();
  return json;
}

}  // namespace RuzaduVaved::Framework::Analytics
