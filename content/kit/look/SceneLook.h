#pragma once

namespace engine {
class Camera;
class Light;
}  // namespace engine

namespace content::kit {

// The lighting of the kit's places, set on the scene's render settings, its main camera and its
// sun: a bright day outdoors (a sky gradient, a blue-green hemisphere ambient, a warm sun with
// soft shadows, haze in the distance), or a room indoors (a plain backdrop, warm light, no haze).
class SceneLook {
 public:
  static void Outdoor(engine::Camera& camera, engine::Light& sun);
  static void Indoor(engine::Camera& camera, engine::Light& sun);
};

}  // namespace content::kit
