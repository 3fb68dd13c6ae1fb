#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "engine/sdk/firebase/FirebaseMessaging.h"

namespace engine::firebase_detail {

// The state behind the app platform's classes, one per engine.
struct FirebaseState final : EngineModule {
  explicit FirebaseState(Engine&) {}
  static FirebaseState& Get();

  SdkCallLog log{"firebase"};

  DependencyStatus status = DependencyStatus::Available;
  double checkLatency = 0.3;
  std::optional<FirebaseApp> app;

  bool analyticsCollection = true;
  std::map<std::string, std::string> userProperties;

  bool crashlyticsCollection = true;
  std::map<std::string, std::string> customKeys;
  std::string userId;
  std::deque<std::string> crashLogs;

  std::optional<std::string> tokenSetting;
  std::optional<std::string> token;  // issued
  std::vector<std::pair<FirebaseMessaging::HandlerId, FirebaseMessaging::TokenHandler>> tokenHandlers;
  FirebaseMessaging::HandlerId nextHandler = 1;

  // Gives the token to the handler under `id` (every handler when 0) on the next frame.
  void DeliverToken(FirebaseMessaging::HandlerId id);
};

}  // namespace engine::firebase_detail
