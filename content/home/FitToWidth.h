#pragma once

#include "engine/core/Component.h"

namespace content {

// Keeps a row that grows with its content within a width: its scale is `scale`, smaller when
// the row would be wider than `maxWidth` in its parent.
class FitToWidth : public engine::Behaviour {
 public:
  float maxWidth = 500.0f;
  float scale = 1.0f;

 protected:
  void LateUpdate() override;
};

}  // namespace content
