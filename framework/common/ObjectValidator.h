#pragma once

#include <type_traits>

#include "framework/common/BasicValidationAttribute.h"
#include "framework/common/ReflectedType.h"
#include "framework/common/ValidationResult.h"

namespace RuzaduVaved::Framework::Common {

// Validation of an object by the attributes of one family on its public fields, descending into
// each attributed field's value. Under the type's name go the messages of failed rules; an absent
// object gives "Object is null." under "Object Validation". Fields marked `SkipMarker` (when
// given) keep their descent but skip their rules.
template <class Family, class SkipMarker = void>
class ObjectValidator {
 public:
  static Validation::ValidationResult Validate(const ReflectedType& type, const void* object) {
    Validation::ValidationResult result;
    if (!object) {
      result.AddError("Object Validation", "Object is null.");
      return result;
    }
    for (const FieldInfo& field : type.fields) {
      if (!field.isPublic) continue;
      auto rules = field.GetAttributes<BasicValidationAttribute<Family>>();
      if (rules.empty()) continue;
      std::any value = field.get(object);
      bool skip = false;
      if constexpr (!std::is_void_v<SkipMarker>) skip = field.HasAttribute<SkipMarker>();
      for (const auto* rule : rules) {
        if (!skip && !rule->IsValid(value)) result.AddError(type.name, rule->FormatErrorMessage(field.name));
      }
      auto inner = Validate(*field.type, field.address(object));
      for (auto& [name, messages] : inner.Errors) {
        for (auto& message : messages) result.AddError(name, std::move(message));
      }
    }
    return result;
  }
};

}  // namespace RuzaduVaved::Framework::Common
