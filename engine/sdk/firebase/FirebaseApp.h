#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/common/SdkCallLog.h"
#include "engine/sdk/firebase/DependencyStatus.h"

namespace engine {

// The app platform's core: the dependency check and the default app. The check answers on a
// later frame with the status FirebaseSimulation sets (or never); once it has answered
// Available the default app exists and messaging issues its token. The calls of the app,
// analytics, crash reports and messaging are recorded together, in order, and appended to
// analytics/firebase.jsonl. Per-engine state.
class FirebaseApp {
 public:
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onDone);
  // Null until a dependency check has answered Available.
  static FirebaseApp* DefaultInstance();
  static std::string_view StatusName(DependencyStatus status);
  static const std::vector<SdkCall>& Calls();

  const std::string& name() const { return name_; }

 private:
  std::string name_ = "[DEFAULT]";
};

}  // namespace engine
