#pragma once

#include <string>

#include "framework/common/Attribute.h"

namespace RuzaduVaved::Framework::Settings::Attributes {

// The remote-configuration key of a field, exact and case-sensitive; IsJson makes the remote
// value JSON of the field's type.
class ZorvikConfigAttribute : public Common::Attribute {
 public:
  explicit ZorvikConfigAttribute(std::string id, bool isJson = false) : Id(std::move(id)), IsJson(isJson) {}
  std::string Id;
  bool IsJson;
};

}  // namespace RuzaduVaved::Framework::Settings::Attributes
