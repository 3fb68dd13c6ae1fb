#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace content {

// Plays the menu track while a level waits to start and the play track while it is played;
// the music service cross-fades between them.
class GameStateMusic : public engine::Behaviour {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken token;
};

}  // namespace content
