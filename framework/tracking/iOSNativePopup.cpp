/*
 * Shows a two-button native alert and reports the choice through a static event. Create stores the
 * texts, shows the alert and returns at once; the answer comes later to OnNativePopupCallback,
 * which raises the event and destroys the object.
 */
#include "framework/tracking/iOSNativePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Ref.h"
#include "engine/platform/NativeAlert.h"

namespace RuzaduVaved::Framework::AppTracking {

using Common::AppTrackingResult;

iOSNativePopup* iOSNativePopup::Create(std::string title, std::string message, std::string granted,
                                       std::string denied) {
  auto* go = engine::GameObject::Create("iOSNativePopup");
  engine::Object::DontDestroyOnLoad(go);
  auto* popup = go->AddComponent<iOSNativePopup>();
  // The texts must be in place before Show, which reads them from the popup.
  popup->title = std::move(title);
  popup->message = std::move(message);
  popup->granted = std::move(granted);
  popup->denied = std::move(denied);
  engine::Ref<iOSNativePopup> self(popup);
  // Button order matters: granted comes first because the callback takes index 0 as consent.
  engine::NativeAlert::Show(popup->title, popup->message, {popup->granted, popup->denied},
                            [self](const std::string& button) {
                              if (self) self->OnNativePopupCallback(button);
                            });
  return popup;
}

void iOSNativePopup::OnNativePopupCallback(const std::string& buttonIndex) {
  std::int32_t button = -1;
  // Text that is not a number also counts as Denied.
  bool first = engine::Invariant::TryParseInt(buttonIndex, button) && button == 0;
  OnCompletedEvent.Raise(first ? AppTrackingResult::Authorized : AppTrackingResult::Denied);
  engine::Object::Destroy(gameObject());
}

}  // namespace RuzaduVaved::Framework::AppTracking
