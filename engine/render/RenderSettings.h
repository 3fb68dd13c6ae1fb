#pragma once

#include "engine/math/Color.h"

namespace engine {

class Light;

// Scene-wide lighting of the current engine.
class RenderSettings {
 public:
  static Color ambientLight();
  static void SetAmbientLight(Color color);
  // The light used as the sun; none means the most intense enabled directional light.
  static Light* sun();
  static void SetSun(Light* light);
  // The directional light the backends shade with now, or none.
  static Light* ActiveSun();
};

}  // namespace engine
