#pragma once

#include <exception>

namespace engine {

// Thrown at the wait that a cancellation reached. A task that ends with it is not an error.
class OperationCanceledException : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

}  // namespace engine
