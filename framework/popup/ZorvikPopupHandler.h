#pragma once

#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/SignalBus.h"
#include "framework/popup/ZorvikPopup.h"
#include "framework/popup/ZorvikPopupOnCloseSignal.h"
#include "framework/popup/ZorvikPopupTemplate.h"

namespace RuzaduVaved::Framework::Popup {

// Shows framework popups from its templates under one parent and keeps the list of the open ones,
// in the order they were shown. Every close removes its popup from the list.
class ZorvikPopupHandler {
 public:
  static constexpr float kShowDuration = 0.25f;

  struct Settings {
    engine::Ref<engine::Transform> transform;  // the parent of every framework popup
    std::vector<ZorvikPopupTemplate> popupTemplates;
  };

  ZorvikPopupHandler() = default;
  ZorvikPopupHandler(const ZorvikPopupHandler&) = delete;
  ZorvikPopupHandler& operator=(const ZorvikPopupHandler&) = delete;
  ~ZorvikPopupHandler();

  void Construct(engine::SignalBus* signalBus, Settings* settings, ZorvikPopup::Factory* factory);

  template <class T>
  void Show(float delay = 0.0f) {
    ShowOfType(typeid(T), delay);
  }
  void Show(const ZorvikPopupTemplate& popupTemplate, float delay = 0.0f);
  // Closes the first open popup of exactly that kind.
  template <class T>
  bool Hide() {
    return HideOfType(typeid(T));
  }
  // From the last shown to the first.
  void CloseAllPopups();
  void OnZorvikPopupOnCloseSignal(const ZorvikPopupOnCloseSignal& args);

  const std::vector<engine::Ref<ZorvikPopup>>& activePopups() const { return _activePopups; }

 private:
  void ShowOfType(const std::type_info& type, float delay);
  bool HideOfType(const std::type_info& type);

  engine::SignalBus* _signalBus = nullptr;
  Settings* _settings = nullptr;
  ZorvikPopup::Factory* _zorvikPopupFactory = nullptr;
  std::vector<engine::Ref<ZorvikPopup>> _activePopups;
  engine::EventToken closeSubscription;
};

}  // namespace RuzaduVaved::Framework::Popup
