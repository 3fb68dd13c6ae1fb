#pragma once

#include "engine/ui/IEventSystemHandler.h"

namespace engine {

class BaseEventData;

// This object became the event system's selected object.
class ISelectHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnSelect(BaseEventData& eventData) = 0;
};

}  // namespace engine
