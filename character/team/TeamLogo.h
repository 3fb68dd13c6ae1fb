/*
 * Pairs a logo's id with the sprite that shows it.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace RuzaduVaved {

struct TeamLogo {
  std::string logoID;
  std::shared_ptr<engine::Sprite> logo;
};

}  // namespace RuzaduVaved
