/*
 * Holds what the simulated app-event SDK, its simulation controls and the ad settings share, as a
 * module of the engine.
 */
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/facebook/Facebook.h"
#include "engine/sdk/facebook/FacebookSimulation.h"

namespace engine::facebook_detail {

// The state behind Facebook, FacebookSimulation and AudienceNetworkAdSettings, one per engine.
struct FacebookState final : EngineModule {
  explicit FacebookState(Engine&) {}
  static FacebookState& Get();

  SdkCallLog log{"facebook"};
  FacebookInitOutcome outcome = FacebookInitOutcome::Succeed;
  double latency = 0.5;
  bool initialized = false;
  // True from the start of an Init until its answer.
  bool initializing = false;
  // Init callbacks still to be answered, in call order; RunWaiting takes them all at once.
  std::vector<Facebook::InitDelegate> waiting;
  bool autoLog = true;
  bool advertiserIdCollection = true;
  bool advertiserTracking = false;
  std::vector<std::string> dataProcessingOptions;
};

}  // namespace engine::facebook_detail
