#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::UpgradeSystem {

// The hair that goes with one body.
struct HairDetails {
  std::string bodyID;
  engine::Ref<engine::GameObject> hairRef;
};

}  // namespace RuzaduVaved::UpgradeSystem
