#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/services/ExtraParams.h"
#include "framework/services/ProgressionEvent.h"
#include "framework/services/ProgressionEventJsonItem.h"

namespace RuzaduVaved::Framework::Analytics {

// How a progression event becomes the items of its progression value.
class ProgressionEventExtension {
 public:
  // Integers and floating-point numbers count; texts, booleans and structures do not.
  static bool IsNumeric(const ParamValue& value) { return value.is_number(); }

  // The event's measures, then the numeric parameters, keyed by the event's type.
  static std::vector<ProgressionEventJsonItem> ToJsonModel(const ProgressionEvent::NumericParams& numericParameters,
                                                           const ProgressionEvent& instance);
  // The numeric parameters alone, keys prefixed with `type`.
  static std::vector<ProgressionEventJsonItem> ToJsonModel(const ProgressionEvent::NumericParams& numericParameters,
                                                           const std::optional<std::string>& type);
};

}  // namespace RuzaduVaved::Framework::Analytics
