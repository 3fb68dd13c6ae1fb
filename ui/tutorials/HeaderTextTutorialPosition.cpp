/*
 * Reads the marker's position relative to its parent and drops the z part.
 */
#include "ui/tutorials/HeaderTextTutorialPosition.h"

namespace RuzaduVaved::TutorialSystem {

engine::Vector2 HeaderTextTutorialPosition::GetPosition() const {
  engine::Vector3 local = transform()->localPosition();
  return {local.x, local.y};
}

}  // namespace RuzaduVaved::TutorialSystem
