#pragma once

#include <memory>
#include <string>

#include "engine/sdk/common/SdkParameter.h"
#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::Framework::Analytics {

// A parameter map that a queued event shares with the sinks that come after it.
using SharedParams = std::shared_ptr<ExtraParams>;

// How parameter values reach the SDKs.
class ParamValues {
 public:
  // The ordinary text of a value: a text as it is, booleans "True" and "False", numbers in
  // invariant form, structures as JSON, null as the empty text.
  static std::string Text(const ParamValue& value);
  // The members of an object as SDK parameters, in order; nulls are left out.
  static engine::SdkParameters ToSdk(const ExtraParams& parameters);
};

}  // namespace RuzaduVaved::Framework::Analytics
