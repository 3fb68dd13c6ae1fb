#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class OptionContainer;
}

namespace content {

// The debug panel's "UI" category while the game scene lives: an action that pays coins into
// the first currency through its flying pieces, from the middle of the screen to the counter.
class UiDebugOptions : public engine::Behaviour {
 public:
  static constexpr double kCoins = 100.0;

  // Pays kCoins with the flying pieces.
  static void FlyCoins();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::OptionContainer> options;
};

}  // namespace content
