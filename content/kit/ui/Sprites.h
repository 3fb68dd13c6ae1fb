#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace content::kit {

// The kit's pictures by name: panels, buttons, shapes, icons and emoji faces, drawn once per
// process and packed into one atlas texture, so a canvas built from them draws in few batches.
// Each engine gets its own texture and sprites on first use; they are also registered with the
// engine's sprites, so an image finds them by name (Image::SetSprite("panel_rounded")).
// content/kit/README.md lists the names.
class Sprites {
 public:
  // Null, with a warning, for a name the kit does not have.
  static std::shared_ptr<engine::Sprite> Get(std::string_view name);
  static bool Has(std::string_view name);
  // Every name, sorted.
  static std::vector<std::string> Names();
  // The texture every kit sprite is a part of.
  static std::shared_ptr<engine::Texture2D> Atlas();
  // Makes the names known to the engine's resources (once per process), so sprites are found by
  // name before anything asked the kit for them.
  static void Register();
};

}  // namespace content::kit
