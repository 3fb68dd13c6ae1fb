#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace RuzaduVaved::StandardUiComponents {

// The small "Level N" label of the home menu, filled once when it starts.
class LevelIndicatorHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.StandardUiComponents.LevelIndicatorHandler";

  LevelIndicatorHandler() = default;
  LevelIndicatorHandler(const LevelIndicatorHandler& other) : engine::Behaviour(other), levelText(other.levelText) {}
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::Text> levelText;

 protected:
  void Start() override;
};

}  // namespace RuzaduVaved::StandardUiComponents
