#pragma once

#include <memory>

#include "engine/core/Asset.h"

namespace content {

// The opponents' data asset ("AITeams"): the two opponent teams of the kit with their kit
// textures and digits on the opponent body's slots, three builds and a size range.
class OpponentTeams {
 public:
  static void Register();
  static std::shared_ptr<engine::Asset> Make();
};

}  // namespace content
