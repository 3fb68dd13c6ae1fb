#pragma once

#include <optional>
#include <vector>

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace content::levels {

// A level's placing of the game scene's four standard cameras (ready, play, won, fail): when
// the level comes up it moves each given one to its pose, so the menus over the level, its play
// and its ending look at the level's own pieces. The game scene is loaded afresh after every
// level, so nothing needs putting back.
class LevelCameraPoses : public engine::Behaviour {
 public:
  struct Pose {
    static Pose Looking(engine::Vector3 from, engine::Vector3 at, float fieldOfView = 50.0f) {
      Pose pose;
      pose.position = from;
      pose.lookAt = at;
      pose.fieldOfView = fieldOfView;
      return pose;
    }

    engine::Vector3 position;
    engine::Vector3 lookAt;
    float fieldOfView = 50.0f;
    // A camera that follows a target the mini game gives it keeps this offset from it.
    std::optional<engine::CameraBody> body;
    // A camera that keeps turning towards a point of the level while it moves.
    engine::Transform* aimAt = nullptr;
    engine::CameraAim aim;
  };

  std::optional<Pose> ready;
  std::optional<Pose> play;
  std::optional<Pose> won;
  std::optional<Pose> fail;
  // Blends of the main camera's brain between cameras of the level, by camera object name
  // (the standard ones are "Game Ready Camera", "Game Play Camera", "Game Won Camera" and
  // "Game Fail Camera").
  std::vector<engine::CustomCameraBlend> blends;

 protected:
  void Awake() override;
};

}  // namespace content::levels
