#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace RuzaduVaved::PanelSystem {
class BasePanel;
}

namespace content {

// Stops the game's clock while the pause menu is up: from the end of its appearance (its own
// fade runs on the clock) to the start of its disappearance, or until it goes.
class PauseClock : public engine::Behaviour {
 public:
  engine::Ref<RuzaduVaved::PanelSystem::BasePanel> menu;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Freeze();
  void Restore();

  engine::EventToken appeared;
  engine::EventToken disappearing;
  float savedScale = 1.0f;
  bool frozen = false;
};

}  // namespace content
