/*
 * Gives the platform pair of int a type that can be created, since the base constructors are
 * protected, and declares its reflection. Both numbers start at 0.
 */
#pragma once

#include "framework/common/TypeOf.h"
#include "framework/common/ZorvikPlatformSpecific.h"

namespace RuzaduVaved::Framework {

class ZorvikPlatformSpecificInt : public ZorvikPlatformSpecific<int> {
 public:
  ZorvikPlatformSpecificInt() = default;
};

}  // namespace RuzaduVaved::Framework

template <>
struct RuzaduVaved::Framework::Common::TypeInfoOf<RuzaduVaved::Framework::ZorvikPlatformSpecificInt> {
  static const ReflectedType& Get();
};
