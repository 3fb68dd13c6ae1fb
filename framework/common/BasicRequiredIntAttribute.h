#pragma once

#include "framework/common/BasicValidationAttribute.h"

namespace RuzaduVaved::Framework::Common {

// Valid when the value is an int inside the bounds that are set, and not zero unless CanBeZero.
template <class Family>
class BasicRequiredIntAttribute : public BasicValidationAttribute<Family> {
 public:
  bool CanBeZero = false;

  int Min() const { return min; }
  void Min(int value) {
    min = value;
    isMinSet = true;
  }
  int Max() const { return max; }
  void Max(int value) {
    max = value;
    isMaxSet = true;
  }

  bool IsValid(const std::any& value) const override {
    auto* number = std::any_cast<int>(&value);
    if (!number) return false;
    if (isMinSet && *number < min) return false;
    if (isMaxSet && *number > max) return false;
    return *number != 0 || CanBeZero;
  }
  std::string FormatErrorMessage(std::string_view name) const override {
    return "The " + std::string(name) + " does not fit given conditions";
  }

 private:
  int min = 0;
  bool isMinSet = false;
  int max = 0;
  bool isMaxSet = false;
};

}  // namespace RuzaduVaved::Framework::Common
