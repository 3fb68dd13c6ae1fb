/*
 * Turns a design event into an SDK call, first rewriting custom fields that carry one of the
 * strings in RemoveString. CleanFields builds a new map and Track swaps it in for this event
 * alone, so the map shared with the caller stays as it was.
 */
#include "services/analytics/DesignEvent.h"

#include <stdexcept>

#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/common/TextHelpers.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/GameAnalyticsWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::TextHelpers;
using Common::ZorvikLog;

// Resuming at the cut, not past it, finds back-to-back matches: "up.up.age" loses both and becomes
// "age". The part must not be empty, since an empty one matches at once and the loop would never
// end.
std::string RemoveAll(std::string text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}
}  // namespace

std::optional<ExtraParams> DesignEvent::CleanFields(const ExtraParams& fields) {
  if (!fields.is_object()) return std::nullopt;
  bool marked = false;
  for (const auto& [key, value] : fields.items()) {
    for (const std::string& remove : GameAnalyticsWrapper::RemoveString) {
      marked = marked || TextHelpers::Contains(key, remove) || TextHelpers::Contains(ParamValues::Text(value), remove);
    }
  }
  if (!marked) return std::nullopt;
  auto holdsIllegal = [](const std::string& text) {
    for (char c : GameAnalyticsWrapper::IllegalChars) {
      if (text.find(c) != std::string::npos) return true;
    }
    return false;
  };
  ExtraParams cleaned = ExtraParams::object();
  for (const auto& [key, value] : fields.items()) {
    std::string cleanKey = key;
    std::string text = ParamValues::Text(value);
    for (const std::string& remove : GameAnalyticsWrapper::RemoveString) {
      cleanKey = RemoveAll(cleanKey, remove);
      text = RemoveAll(text, remove);
    }
    // The test runs on the cleaned texts: "up.age" survives as "age", while "up.a.b" becomes "a.b"
    // and is left out. Unmarked neighbours are tested too, so a text value "1.5" goes as soon as
    // some other field is marked.
    if (holdsIllegal(cleanKey) || holdsIllegal(text)) continue;
    // Happens when, for example, "age" and "up.age" stand side by side, as both clean to "age".
    if (cleaned.contains(cleanKey)) throw std::invalid_argument("An item with the same key has already been added. Key: " + cleanKey);
    cleaned[cleanKey] = text;
  }
  return cleaned;
}

void DesignEvent::Track() {
  if (customFields) {
    // A throw from CleanFields leaves customFields untouched, and the event still goes out below
    // with the original fields.
    try {
      if (auto cleaned = CleanFields(*customFields)) customFields = std::make_shared<ExtraParams>(std::move(*cleaned));
    } catch (const std::exception& e) {
      ZorvikLog::LogE(GameAnalyticsWrapper::TAG, e.what());
    }
  }
  try {
    engine::GameAnalytics::NewDesignEvent(eventName, eventValue,
                                          customFields ? ParamValues::ToSdk(*customFields) : engine::SdkParameters{});
  } catch (const std::exception& e) {
    ZorvikLog::LogE(GameAnalyticsWrapper::TAG, e.what());
  }
}

nlohmann::ordered_json DesignEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["eventName"] = eventName;
  json["eventValue"] = eventValue ? nlohmann::ordered_json(*eventValue) : nlohmann::ordered_json();
  json["customFields"] = customFields ? *customFields : nlohmann::ordered_json();
  return json;
}

}  // namespace RuzaduVaved::Framework::Analytics
