#pragma once

#include "engine/core/Ref.h"
#include "framework/popup/ZorvikPopup.h"

namespace RuzaduVaved::Framework::Popup {

// Raised on the signal bus by a framework popup that closes.
class ZorvikPopupOnCloseSignal {
 public:
  ZorvikPopupOnCloseSignal() = default;
  explicit ZorvikPopupOnCloseSignal(Popup::ZorvikPopup* popup) : zorvikPopup(popup) {}

  Popup::ZorvikPopup* ZorvikPopup() const { return zorvikPopup.get(); }

 private:
  engine::Ref<Popup::ZorvikPopup> zorvikPopup;
};

}  // namespace RuzaduVaved::Framework::Popup
