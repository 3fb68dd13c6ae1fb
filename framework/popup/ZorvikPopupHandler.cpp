/*
 * Opens popups from templates, at once or after a delay, and tracks them until they close. Show
 * lists a popup before its delay starts, so hiding and closing all reach waiting popups too. The
 * hide methods only call Close; the entry is removed when the close signal comes back. Construct
 * must run before the first Show, since it supplies the settings and the factory.
 */
#include "framework/popup/ZorvikPopupHandler.h"

#include <algorithm>

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace RuzaduVaved::Framework::Popup {

namespace {
engine::Task<> Appear(engine::Ref<ZorvikPopup> popup, engine::Ref<engine::Transform> parent, float delay) {
  co_await engine::Delay(delay);
  // The popup may have been destroyed during the delay, which is why the task holds Refs and
  // checks again here.
  if (!popup) co_return;
  popup->gameObject()->SetActive(true);
  popup->transform()->SetParent(parent.get(), false);
  popup->transform()->SetLocalPosition(engine::Vector3::zero());
  popup->Show(ZorvikPopupHandler::kShowDuration);
}
}  // namespace

ZorvikPopupHandler::~ZorvikPopupHandler() {
  // The subscribed lambda captures this, so it must not outlive the handler.
  if (_signalBus) _signalBus->Unsubscribe(closeSubscription);
}

void ZorvikPopupHandler::Construct(engine::SignalBus* signalBus, Settings* settings, ZorvikPopup::Factory* factory) {
  // Must use the old bus before it is replaced; otherwise a repeated Construct would leave the
  // earlier subscription in place.
  if (_signalBus) _signalBus->Unsubscribe(closeSubscription);
  _signalBus = signalBus;
  _settings = settings;
  _zorvikPopupFactory = factory;
  // One subscription for the handler's life: every close is heard, however many popups are open.
  closeSubscription = _signalBus->Subscribe<ZorvikPopupOnCloseSignal>(
      [this](const ZorvikPopupOnCloseSignal& args) { OnZorvikPopupOnCloseSignal(args); });
}

void ZorvikPopupHandler::ShowOfType(const std::type_info& type, float delay) {
  for (const ZorvikPopupTemplate& t : _settings->popupTemplates) {
    // The first valid template of exactly this type wins; one for a derived kind does not match.
    if (t.IsValid() && *t.type == type) {
      Show(t, delay);
      return;
    }
  }
  engine::Log::Error("[ZorvikPopupHandler] " + engine::DemangledName(type) +
                     " is not in the popup handler's template list: add its template there.");
}

void ZorvikPopupHandler::Show(const ZorvikPopupTemplate& popupTemplate, float delay) {
  ZorvikPopup* popup = _zorvikPopupFactory->Create(popupTemplate.prefab);
  engine::Transform* parent = _settings->transform.get();
  popup->transform()->SetParent(parent, false);
  _activePopups.emplace_back(popup);
  if (delay > 0.0f) {
    engine::Run(popup, Appear(popup, _settings->transform, delay));
    return;
  }
  popup->gameObject()->SetActive(true);
  popup->transform()->SetParent(parent, false);
  popup->transform()->SetLocalPosition(engine::Vector3::zero());
  popup->Show(kShowDuration);
}

bool ZorvikPopupHandler::HideOfType(const std::type_info& type) {
  for (const auto& popup : _activePopups) {
    if (popup && typeid(*popup.get()) == type) {
      // Closing can erase from _activePopups through the signal, so the loop must not go on after
      // it.
      popup->Close();
      return true;
    }
  }
  return false;
}

void ZorvikPopupHandler::CloseAllPopups() {
  // Walks a copy, because each Close can erase its entry from _activePopups.
  std::vector<engine::Ref<ZorvikPopup>> open = _activePopups;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (*it) (*it)->Close();
  }
  // Drops entries whose popup is gone but which no close signal removed.
  std::erase_if(_activePopups, [](const engine::Ref<ZorvikPopup>& p) { return !p; });
}

void ZorvikPopupHandler::OnZorvikPopupOnCloseSignal(const ZorvikPopupOnCloseSignal& args) {
  ZorvikPopup* closed = args.ZorvikPopup();
  auto it = std::find_if(_activePopups.begin(), _activePopups.end(),
                         [closed](const engine::Ref<ZorvikPopup>& p) { return p.raw() == closed; });
  // A popup that this handler does not list is not found, and its signal changes nothing.
  if (it != _activePopups.end()) _activePopups.erase(it);
}

}  // namespace RuzaduVaved::Framework::Popup
