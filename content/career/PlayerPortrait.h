#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace content {

// A picture of the player on a card: the screen that shows it puts a copy of him away from the
// field, where a camera of the copy films him from the front into the picture's texture.
class PlayerPortrait {
 public:
  // Where the copy's camera stands, in the copy's space, and how wide it sees.
  struct View {
    engine::Vector3 eye;
    float pitch;
    float fieldOfView;
  };
  static constexpr View kHeadAndShoulders{{0.0f, 1.42f, 2.4f}, 2.0f, 30.0f};

  // Puts the picture's frame on `card` and returns the template of the copy that fills it.
  static engine::Prefab Add(const std::string& name, engine::Transform* card, engine::Vector2 size,
                            engine::Vector2 position, const View& view = kHeadAndShoulders);
};

}  // namespace content
