#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace RuzaduVaved::SceneSystem {

// Stands in a scene without a level handler (the meta scene): the scene counts as ready as
// soon as it is created, so its loading panel leaves at once.
class SceneActivationHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.SceneSystem.SceneActivationHandler";

 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved::SceneSystem
