#pragma once

#include "engine/core/Component.h"

namespace RuzaduVaved::StandardUiComponents {

// On the settings button: its click (wired in the template) opens a settings popup.
class SettingsButtonHandler : public engine::Behaviour {
 public:
  void OnSettingsButtonClick();
};

}  // namespace RuzaduVaved::StandardUiComponents
