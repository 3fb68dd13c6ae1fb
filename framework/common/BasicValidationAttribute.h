#pragma once

#include <any>
#include <string>
#include <string_view>

#include "framework/common/Attribute.h"

namespace RuzaduVaved::Framework::Common {

// A validation rule on a field. `Family` tells the two families apart (the settings' own and the
// common one), each read only by its own validator; their rules and messages are the same.
template <class Family>
class BasicValidationAttribute : public Attribute {
 public:
  // `value` boxed as FieldInfo says (empty when absent).
  virtual bool IsValid(const std::any& value) const = 0;
  virtual std::string FormatErrorMessage(std::string_view name) const = 0;
};

}  // namespace RuzaduVaved::Framework::Common
