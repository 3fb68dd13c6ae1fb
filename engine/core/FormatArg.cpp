/*
 * Appends the held value to the text already in out; numbers are formatted with the spec, while
 * strings and booleans ignore it.
 */
#include "engine/core/FormatArg.h"

#include "engine/core/Invariant.h"

namespace engine {

void FormatArg::AppendTo(std::string& out, std::string_view spec) const {
  // Case numbers must match the order of the variant's alternatives, or std::get throws.
  switch (value_.index()) {
    case 0:
      out += std::get<std::string>(value_);
      return;
    case 1:
      Invariant::AppendFormat(out, std::get<std::int64_t>(value_), spec);
      return;
    case 2:
      Invariant::AppendFormat(out, std::get<std::uint64_t>(value_), spec);
      return;
    case 3:
      Invariant::AppendFormat(out, std::get<double>(value_), spec);
      return;
    case 4:
      Invariant::AppendFormat(out, std::get<float>(value_), spec);
      return;
    default:
      out += std::get<bool>(value_) ? "True" : "False";
      return;
  }
}

}  // namespace engine
