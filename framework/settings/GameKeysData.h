#pragma once

#include <string>

#include "engine/core/Application.h"

namespace RuzaduVaved::Framework::Settings {

// One row of the key sheet.
struct GameKeysData {
  std::string Type;
  std::string Data;
  engine::RuntimePlatform Platform = engine::RuntimePlatform::IPhonePlayer;
  std::string Value;
};

}  // namespace RuzaduVaved::Framework::Settings
