/*
 * Binds the generic attribute templates to one tag type, so that the aliases form a single family
 * which ObjectValidator can be asked for by that tag.
 */
#pragma once

#include "framework/common/BasicRequiredAttribute.h"
#include "framework/common/BasicRequiredIntAttribute.h"
#include "framework/common/BasicRequiredStringAttribute.h"
#include "framework/common/BasicValidationAttribute.h"

// The common family of validation attributes, read by ZorvikValidationExtension.
namespace RuzaduVaved::Framework::Validation::Attributes {

// Only a tag, so no definition is needed: an incomplete type may be a template argument.
struct CommonFamily;
using ZorvikValidationAttribute = Common::BasicValidationAttribute<CommonFamily>;
using ZorvikRequiredAttribute = Common::BasicRequiredAttribute<CommonFamily>;
using ZorvikRequiredIntAttribute = Common::BasicRequiredIntAttribute<CommonFamily>;
using ZorvikRequiredStringAttribute = Common::BasicRequiredStringAttribute<CommonFamily>;

}  // namespace RuzaduVaved::Framework::Validation::Attributes
