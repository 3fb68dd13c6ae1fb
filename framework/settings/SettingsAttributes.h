/*
 * Names the validation attributes for settings by instantiating the common templates with one tag
 * type. Validation picks its rules by that tag.
 */
#pragma once

#include "framework/common/BasicRequiredAttribute.h"
#include "framework/common/BasicRequiredIntAttribute.h"
#include "framework/common/BasicRequiredStringAttribute.h"
#include "framework/common/BasicValidationAttribute.h"
#include "framework/settings/ZorvikConfigAttribute.h"
#include "framework/settings/ZorvikiOS.h"

// The settings' own family of validation attributes, read by SettingsValidator.
namespace RuzaduVaved::Framework::Settings::Attributes {

// Serves only as a template argument and so needs no definition here; another tag would make
// distinct attribute types that this family does not include.
struct SettingsFamily;
using ZorvikValidationAttribute = Common::BasicValidationAttribute<SettingsFamily>;
using ZorvikRequiredAttribute = Common::BasicRequiredAttribute<SettingsFamily>;
using ZorvikRequiredIntAttribute = Common::BasicRequiredIntAttribute<SettingsFamily>;
using ZorvikRequiredStringAttribute = Common::BasicRequiredStringAttribute<SettingsFamily>;

}  // namespace RuzaduVaved::Framework::Settings::Attributes
