#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/common/SdkParameter.h"

namespace engine {

// The social network's SDK for app events. Init answers on a later frame by calling every
// init callback given so far, whether it succeeded or failed (IsInitialized tells which); it
// may also never answer (FacebookSimulation sets which). Init once initialised answers again on
// the next frame; Init while one is under way waits for it; Init after a failure tries again.
// ActivateApp and LogAppEvent throw std::logic_error while the SDK is not initialised. An app
// event whose name or a parameter name is not 2 to 40 letters, digits, '_', '-' or blanks
// (starting with a letter, digit or '_'), with more than 25 parameters or a text value longer
// than 100 characters, is dropped with a warning. The switches are kept and recorded. Every
// call is recorded in order and appended to analytics/facebook.jsonl. Per-engine state.
class Facebook {
 public:
  using InitDelegate = std::function<void()>;
  // Called when the SDK covers the game with its own screens; this one has none.
  using HideUnityDelegate = std::function<void(bool isGameShown)>;

  static void Init(InitDelegate onInitComplete, HideUnityDelegate onHideUnity = {});
  static bool IsInitialized();
  static void ActivateApp();
  static void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum = std::nullopt,
                          const SdkParameters& parameters = {});

  static void SetAutoLogAppEventsEnabled(bool enabled);
  static void SetAdvertiserIDCollectionEnabled(bool enabled);
  // Applies on iOS only; elsewhere it is recorded and has no effect.
  static void SetAdvertiserTrackingEnabled(bool enabled);
  static void SetDataProcessingOptions(const std::vector<std::string>& options, int country = 0, int state = 0);

  static bool autoLogAppEventsEnabled();
  static bool advertiserIDCollectionEnabled();

  static const std::vector<SdkCall>& Calls();
};

}  // namespace engine
