#pragma once

#include "framework/common/FieldInfo.h"
#include "framework/settings/ZorvikConfigAttribute.h"

namespace RuzaduVaved::Framework::Settings::Extensions {

// One settings field under a remote key, with the attribute that names the key.
struct ConfigInfoCacheWrapper {
  const Common::FieldInfo* FieldInfo = nullptr;
  const Attributes::ZorvikConfigAttribute* ZorvikConfigAttribute = nullptr;
};

}  // namespace RuzaduVaved::Framework::Settings::Extensions
