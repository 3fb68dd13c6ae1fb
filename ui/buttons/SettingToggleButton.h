#pragma once

#include "core/registry/Zorvik.h"
#include "ui/buttons/BaseToggleButton.h"

namespace RuzaduVaved {

// A toggle whose state is a saved setting of a service (off while the service is missing): it
// reads the setting at every read of its state, and a click writes the opposite through the
// service before it sounds, so the sound is that of the new setting (and a sound switched off
// is not heard).
template <class Service, bool (Service::*Get)() const, void (Service::*Set)(bool)>
class SettingToggleButton : public BaseToggleButton {
 public:
  bool ToggleState() const override {
    Service* service = Zorvik::GetService<Service>();
    return service && (service->*Get)();
  }
  using BaseToggleButton::ToggleState;

  void OnPointerClick(engine::PointerEventData&) override {
    if (Service* service = Zorvik::GetService<Service>()) (service->*Set)(!(service->*Get)());
    ClickSteps();
    OnToggle();
  }

 protected:
  void Start() override {
    BaseToggleButton::Start();
    Initialize(ToggleState());
  }
};

}  // namespace RuzaduVaved
