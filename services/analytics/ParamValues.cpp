/*
 * Turns JSON parameter values into the two shapes the analytics sinks take: plain text, and typed
 * SDK parameters. Both functions branch on the stored JSON type and keep no state. ToSdk keeps
 * texts, booleans and numbers typed and calls Text for arrays and objects, so those reach an SDK
 * as JSON text.
 */
#include "services/analytics/ParamValues.h"

#include <cstdint>
#include <limits>

#include "engine/core/Invariant.h"

namespace RuzaduVaved::Framework::Analytics {

std::string ParamValues::Text(const ParamValue& value) {
  switch (value.type()) {
    case ParamValue::value_t::null:
      return {};
    case ParamValue::value_t::string:
      return value.get<std::string>();
    case ParamValue::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case ParamValue::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case ParamValue::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case ParamValue::value_t::number_float:
      return engine::Invariant::ToString(value.get<double>());
    default:
      // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
      // would throw on it.
      return value.dump(-1, ' ', false, ParamValue::error_handler_t::replace);
  }
}

engine::SdkParameters ParamValues::ToSdk(const ExtraParams& parameters) {
  engine::SdkParameters out;
  // An array would otherwise go through the loop with its indexes as names.
  if (!parameters.is_object()) return out;
  for (const auto& [name, value] : parameters.items()) {
    switch (value.type()) {
      case ParamValue::value_t::null:
        break;
      case ParamValue::value_t::string:
        out.push_back({name, value.get<std::string>()});
        break;
      case ParamValue::value_t::boolean:
        out.push_back({name, value.get<bool>()});
        break;
      case ParamValue::value_t::number_integer:
        out.push_back({name, value.get<std::int64_t>()});
        break;
      case ParamValue::value_t::number_unsigned: {
        auto n = value.get<std::uint64_t>();
        constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        // Clamped before the cast: 9223372036854775808 is one above kMax and goes out as
        // 9223372036854775807, not as a negative number.
        out.push_back({name, static_cast<std::int64_t>(n > kMax ? kMax : n)});
        break;
      }
      case ParamValue::value_t::number_float:
        out.push_back({name, value.get<double>()});
        break;
      default:
        out.push_back({name, Text(value)});
    }
  }
  return out;
}

}  // namespace RuzaduVaved::Framework::Analytics
