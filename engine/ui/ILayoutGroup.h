#pragma once

#include "engine/ui/ILayoutController.h"

namespace engine {

// A layout controller that places its children. A rebuild starts at the outermost enabled
// group above a changed element.
class ILayoutGroup : public ILayoutController {};

}  // namespace engine
