#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/sdk/gameanalytics/GameAnalyticsEnums.h"
#include "framework/common/AdAction.h"
#include "framework/common/AdType.h"
#include "framework/services/IGameAnalyticsWrapper.h"
#include "framework/services/ProgressionEvent.h"
#include "services/analytics/GameAnalyticsEvent.h"
#include "services/analytics/ParamValues.h"

namespace RuzaduVaved::Framework::Analytics {

// The analytics hub's sink for the game analytics SDK: events are sent at once once the SDK is
// initialised and queued in order until then; consent off drops them and empties the queue.
// One instance lives for the run. Main thread only.
class GameAnalyticsWrapper : public IGameAnalyticsWrapper {
 public:
  using Interfaces = std::tuple<IGameAnalyticsWrapper>;
  static inline const std::string TAG = "GameAnalyticsWrapper";
  static inline const std::vector<std::string> RemoveString{"up."};
  static inline const std::vector<char> IllegalChars{'.'};
  static constexpr std::size_t MaxProgressionKeyCharLength = 64;

  void PrepareGameAnalytics(const Framework::Settings::ZorvikFrameworkSettings& settings) override;
  // Completes at once: initialises the SDK the first time it is called with the wrapper enabled.
  engine::Task<bool> Init(bool consent = true, bool isAdvertiserTrackingEnabled = true);

  void TrackDesignEvent(const std::string& eventName, std::optional<float> eventValue, SharedParams extraParams);
  void TrackProgressEvent(const ProgressionEvent& progressionEvent, const std::string& progress,
                          std::optional<int> score, SharedParams extraParams);
  void TrackAdEvent(Common::AdAction adAction, Common::AdType adType, const std::string& mediationType,
                    const std::string& placement, SharedParams customFields = nullptr);
  void SetConsent(bool consent);

  static engine::GAProgressionStatus ConvertToGAProgressionStatus(const ProgressionEvent& progressionEvent);

  bool isEnabled() const { return _isEnabled; }
  bool isInitialized() const { return _isInitialized; }
  std::size_t queuedCount() const { return QueuedEvents.size(); }

 private:
  void Send(std::unique_ptr<GameAnalyticsEvent> event, const char* kind);

  bool _isEnabled = true;
  bool _isInitialized = false;
  bool _consent = false;
  bool _isAdvertiserTrackingEnabled = false;
  std::deque<std::unique_ptr<GameAnalyticsEvent>> QueuedEvents;
};

}  // namespace RuzaduVaved::Framework::Analytics
