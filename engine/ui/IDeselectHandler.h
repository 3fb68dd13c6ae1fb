#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// This object stopped being the selected object.
class IDeselectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDeselect(BaseEventData& eventData) = 0;
};

}  // namespace engine
