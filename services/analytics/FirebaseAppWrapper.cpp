/*
 * Runs the Firebase dependency check as a coroutine, with a completion source carrying the
 * callback's answer to the await, and opens the crash-report and analytics wrappers when the
 * answer is Available.
 */
#include "services/analytics/FirebaseAppWrapper.h"

#include "engine/async/CompletionSource.h"
#include "engine/sdk/firebase/FirebaseApp.h"
#include "framework/common/ZorvikLog.h"
#include "services/analytics/FirebaseAnalyticsWrapper.h"
#include "services/analytics/FirebaseCrashlyticsWrapper.h"

namespace RuzaduVaved::Framework::Analytics {

engine::Task<bool> FirebaseAppWrapper::Init() {
  if (isInitialized) co_return false;
  engine::CompletionSource<engine::DependencyStatus> answer;
  engine::FirebaseApp::CheckAndFixDependenciesAsync([answer](engine::DependencyStatus status) mutable {
    answer.SetResult(status);
  });
  engine::DependencyStatus status = co_await answer.Task();
  if (status == engine::DependencyStatus::Available) {
    // The default instance is asked for before the wrappers are opened, because crashlytics->Init
    // calls into the SDK straight away.
    isInitialized = engine::FirebaseApp::DefaultInstance() != nullptr;
    Common::ZorvikLog::Log(TAG, "Firebase is ready to use.");
    crashlytics->Init();
    analytics->IsInitialized(true);
  } else {
    // isInitialized stays false here, so a later Init runs the check again.
    Common::ZorvikLog::LogE(TAG, "Could not resolve all Firebase dependencies: " +
                                     std::string(engine::FirebaseApp::StatusName(status)) + ".");
  }
  co_return isInitialized;
}

}  // namespace RuzaduVaved::Framework::Analytics
