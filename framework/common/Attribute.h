#pragma once

namespace RuzaduVaved::Framework::Common {

// A mark that a field carries (its remote key, a validation rule, a platform marker), found by
// its type, as the reflection of the original code found attributes.
class Attribute {
 public:
  virtual ~Attribute() = default;
};

}  // namespace RuzaduVaved::Framework::Common
