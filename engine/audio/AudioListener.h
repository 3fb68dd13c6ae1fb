#pragma once

#include "engine/core/Component.h"

namespace engine {

// Where the game hears from. The mix is not positional, so the component marks the place only;
// the listener's volume and pause apply to everything that plays.
class AudioListener : public Behaviour {
 public:
  // Master volume 0..1 of the running engine.
  static float volume();
  static void SetVolume(float value);
  // While paused every voice holds where it is and the output is silent.
  static bool pause();
  static void SetPause(bool paused);
};

}  // namespace engine
