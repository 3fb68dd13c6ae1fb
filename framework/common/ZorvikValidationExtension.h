#pragma once

#include "framework/common/ObjectValidator.h"
#include "framework/common/TypeOf.h"
#include "framework/common/ValidationAttributes.h"

namespace RuzaduVaved::Framework::Validation {

// Validation of any reflected object by the common family of attributes.
class ZorvikValidationExtension {
 public:
  static ValidationResult ZorvikValidate(const Common::ReflectedType& type, const void* object) {
    return Common::ObjectValidator<Attributes::CommonFamily>::Validate(type, object);
  }
  template <class T>
  static ValidationResult ZorvikValidate(const T* object) {
    return ZorvikValidate(Common::TypeOf<T>(), object);
  }
};

}  // namespace RuzaduVaved::Framework::Validation
