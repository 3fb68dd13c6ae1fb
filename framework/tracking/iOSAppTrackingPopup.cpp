/*
 * Asks the phone for tracking permission and passes the answer on as a result value. The reply
 * travels from the request's callback through ResultOf to a static event, so listeners need no
 * popup pointer but must subscribe before the answer comes.
 */
#include "framework/tracking/iOSAppTrackingPopup.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Ref.h"
#include "engine/platform/TrackingAuthorization.h"

namespace RuzaduVaved::Framework::AppTracking {

using Common::AppTrackingResult;

iOSAppTrackingPopup* iOSAppTrackingPopup::Create() {
  auto* go = engine::GameObject::Create("iOSAppTrackingPopup");
  engine::Object::DontDestroyOnLoad(go);
  auto* popup = go->AddComponent<iOSAppTrackingPopup>();
  // The answer may come after the object is gone, so the callback tests this reference first.
  engine::Ref<iOSAppTrackingPopup> self(popup);
  engine::TrackingAuthorization::RequestAuthorization([self](const std::string& status) {
    if (self) self->OnAppTrackingCallback(status);
  });
  return popup;
}

AppTrackingResult iOSAppTrackingPopup::ResultOf(const std::string& result) {
  std::int32_t number = -1;
  // The range check keeps the cast within the known values: "2" passes, "7" does not.
  if (!engine::Invariant::TryParseInt(result, number) || number < 0 || number > 3) {
    return AppTrackingResult::NotDetermined;
  }
  return static_cast<AppTrackingResult>(number);
}

void iOSAppTrackingPopup::OnAppTrackingCallback(const std::string& result) {
  OnAppTrackingCompleted.Raise(ResultOf(result));
  engine::Object::Destroy(gameObject());
}

}  // namespace RuzaduVaved::Framework::AppTracking
