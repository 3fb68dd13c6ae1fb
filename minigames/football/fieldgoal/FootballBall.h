#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace RuzaduVaved {

// Marks the object of a football.
class FootballBall : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballBall";
};

}  // namespace RuzaduVaved
