#pragma once

#include <optional>
#include <string>

namespace RuzaduVaved::Framework::Common {

// Reads a text resource (absent when there is none) into a T.
template <class T>
class ZorvikParser {
 public:
  virtual ~ZorvikParser() = default;
  virtual T Parse(const std::optional<std::string>& textAsset) = 0;
};

}  // namespace RuzaduVaved::Framework::Common
