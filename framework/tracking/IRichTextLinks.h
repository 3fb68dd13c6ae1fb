#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace RuzaduVaved::Framework::GDPR {

// What the link handler needs of a rich text: the id of the link under a screen point (tested with
// the camera of the text's root canvas), empty when there is none.
class IRichTextLinks {
 public:
  virtual ~IRichTextLinks() = default;
  virtual std::string LinkIdAt(const engine::Vector2& screenPoint) const = 0;
};

}  // namespace RuzaduVaved::Framework::GDPR
