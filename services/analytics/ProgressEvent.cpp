/*
 * Splits a progression text at '|', holds its parts to the limits and hands them to the game
 * analytics SDK with the status, optional score and custom fields. Anything thrown as a
 * std::exception on the way ends as an error in the log, so the caller of Track does not see it.
 */
#include "services/analytics/ProgressEvent.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Format.h"
#include "engine/sdk/gameanalytics/GameAnalytics.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/GameAnalyticsWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

namespace {
using Common::ZorvikLog;
}

void ProgressEvent::Track() {
  try {
    // Starts with one empty part so that parts.back() is valid at the first character. "world|3"
    // gives two parts, "a||b" three with an empty middle one, and an empty text a single empty
    // part.
    std::vector<std::string> parts(1);
    for (char c : progress) {
      if (c == '|') {
        parts.emplace_back();
      } else {
        parts.back().push_back(c);
      }
    }
    for (auto& part : parts) {
      if (part.size() <= MaxProgressionKeyCharLength) continue;
      ZorvikLog::LogW(GameAnalyticsWrapper::TAG, engine::Format::Apply("Progression Key Length is {0}! Limit is {1}",
                                                                       static_cast<long long>(part.size()),
                                                                       static_cast<long long>(MaxProgressionKeyCharLength)));
      // Lengths are in bytes: a part of 70 keeps its first 64.
      part.resize(MaxProgressionKeyCharLength);
    }
    if (parts.size() > 3) {
      ZorvikLog::LogW(GameAnalyticsWrapper::TAG,
                      engine::Format::Apply("Progressions Length: {0}! Progressions Length must be 1 or 2 or 3",
                                            static_cast<long long>(parts.size())));
      // Caught below, so "a|b|c|d" is logged and not sent.
      throw std::length_error("the progression \"" + progress + "\" has " + std::to_string(parts.size()) +
                              " parts, not 1 to 3");
    }
    engine::GameAnalytics::NewProgressionEvent(status, parts, score,
                                               customFields ? ParamValues::ToSdk(*customFields) : engine::SdkParameters{});
  } catch (const std::exception& e) {
    ZorvikLog::LogE(GameAnalyticsWrapper::TAG, e.what());
  }
}

nlohmann::ordered_json ProgressEvent::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["status"] = static_cast<int>(status);
  json["progress"] = progress;
  // An absent score or map is written as JSON null, so the key set stays the same.
  json["score"] = score ? nlohmann::ordered_json(*score) : nlohmann::ordered_json();
  json["customFields"] = customFields ? *customFields : nlohmann::ordered_json();
  return json;
}

}  // namespace RuzaduVaved::Framework::Analytics
