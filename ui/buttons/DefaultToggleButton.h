#pragma once

#include "ui/buttons/BaseToggleButton.h"

namespace RuzaduVaved {

// A toggle that keeps its own state.
class DefaultToggleButton : public BaseToggleButton {};

}  // namespace RuzaduVaved
