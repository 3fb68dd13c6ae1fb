#pragma once

namespace engine {

// Base of the UI event handler interfaces. A component receives an event by deriving from the
// interface of that event.
class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

}  // namespace engine
