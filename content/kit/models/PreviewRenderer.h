#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Texture2D.h"

namespace engine {
class GameObject;
}

namespace content::kit {

// Renders one object tree alone into a picture (for shop previews and the gallery): the tree
// goes onto a layer of its own for the shot, a camera on that layer looks at `target` from
// `yaw` and `pitch` degrees at `distance`, and the picture is read back. With the GL backend
// the GPU draws it; headless, the CPU rasteriser does.
class PreviewRenderer {
 public:
  static constexpr int kLayer = 31;

  struct Shot {
    engine::Vector3 target;
    float distance = 3.0f;
    float yaw = 0.0f;  // 0: the camera in front (+z) looking back at the subject
    float pitch = 10.0f;
    float fieldOfView = 30.0f;
    int width = 256;
    int height = 256;
    engine::Color background = engine::Color(0, 0, 0, 0);
  };

  static std::shared_ptr<engine::Texture2D> Render(engine::GameObject* subject, const Shot& shot);
};

}  // namespace content::kit
