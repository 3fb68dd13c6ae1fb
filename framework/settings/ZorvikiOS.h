#pragma once

#include "framework/common/Attribute.h"

namespace RuzaduVaved::Framework::Settings::Attributes {

// Marks a field that only the iPhone build needs: the settings validator skips its rules.
class ZorvikiOS : public Common::Attribute {};

}  // namespace RuzaduVaved::Framework::Settings::Attributes
