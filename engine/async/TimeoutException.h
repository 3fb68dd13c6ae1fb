#pragma once

#include <stdexcept>

namespace engine {

// Thrown by WithTimeout when the time-out comes before the task's end.
class TimeoutException : public std::runtime_error {
 public:
  TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

}  // namespace engine
