#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A binding the container cannot satisfy: missing, ambiguous, circular or without a source.
class DiException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
