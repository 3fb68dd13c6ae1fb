#pragma once

#include "framework/common/BasicValidationAttribute.h"
#include "framework/common/ZorvikPlatformSpecificString.h"

namespace RuzaduVaved::Framework::Common {

// Valid when the value is a non-empty text, or a per-platform text whose value for the running
// platform is a non-empty text.
template <class Family>
class BasicRequiredStringAttribute : public BasicValidationAttribute<Family> {
 public:
  bool IsValid(const std::any& value) const override {
    if (auto* text = std::any_cast<std::string>(&value)) return !text->empty();
    if (auto* perPlatform = std::any_cast<ZorvikPlatformSpecificString>(&value)) {
      return perPlatform->Value() && !perPlatform->Value()->empty();
    }
    return false;
  }
  std::string FormatErrorMessage(std::string_view name) const override {
    return "The " + std::string(name) + " is empty or null.";
  }
};

}  // namespace RuzaduVaved::Framework::Common
