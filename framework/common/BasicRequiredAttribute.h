/*
 * A rule that looks only at whether the boxed value holds anything.
 */
#pragma once

#include "framework/common/BasicValidationAttribute.h"

namespace RuzaduVaved::Framework::Common {

// Valid when the value is present.
template <class Family>
class BasicRequiredAttribute : public BasicValidationAttribute<Family> {
 public:
  // A boxed empty std::string still passes, because only an empty any counts as absent.
  bool IsValid(const std::any& value) const override { return value.has_value(); }
  std::string FormatErrorMessage(std::string_view name) const override {
    return "The " + std::string(name) + " is null.";
  }
};

}  // namespace RuzaduVaved::Framework::Common
