#pragma once

#include "framework/common/FieldInfo.h"
#include "framework/common/ObjectValidator.h"
#include "framework/common/ValidationResult.h"
#include "framework/settings/SettingsAttributes.h"

namespace RuzaduVaved::Framework::Settings {

using ValidationResult = Validation::ValidationResult;

class ZorvikFrameworkSettings;

// Validation of the settings by their own family of attributes: public fields only, descending
// into each attributed field's value; fields marked ZorvikiOS skip their rules.
class SettingsValidator {
 public:
  static ValidationResult Validate(const ZorvikFrameworkSettings* settings);
  static ValidationResult Validate(const Common::ReflectedType& type, const void* object) {
    return Common::ObjectValidator<Attributes::SettingsFamily, Attributes::ZorvikiOS>::Validate(type, object);
  }
  template <class AttributeType>
  static bool HasAttribute(const Common::FieldInfo& member) {
    return member.HasAttribute<AttributeType>();
  }
};

}  // namespace RuzaduVaved::Framework::Settings
