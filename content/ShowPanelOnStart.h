#pragma once

#include "engine/core/Component.h"

namespace content {

// Shows the panel on its object when the scene starts, for panels that no menu shows.
class ShowPanelOnStart : public engine::Behaviour {
 protected:
  void Start() override;
};

}  // namespace content
