#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace RuzaduVaved::TutorialSystem {

// Marks where a level canvas shows the level's header text.
class HeaderTextTutorialPosition : public engine::Behaviour {
 public:
  // The marker's local x and y.
  engine::Vector2 GetPosition() const;
};

}  // namespace RuzaduVaved::TutorialSystem
