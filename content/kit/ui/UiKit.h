#pragma once

namespace content::kit {

// The 2D half of the content kit at start-up: the game's faces for all text and the kit's
// sprites known by name. Once per process, before the first scene.
class UiKit {
 public:
  static void Install();
};

}  // namespace content::kit
