#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// One named value handed to an SDK: text, boolean, whole or floating-point number.
struct SdkParameter {
  using Value = std::variant<std::string, bool, std::int64_t, double>;

  std::string name;
  Value value;

  static nlohmann::ordered_json ToJson(const Value& value);
  // The parameters as one JSON object, in their order (a repeated name keeps its last value).
  static nlohmann::ordered_json ToJson(const std::vector<SdkParameter>& parameters);
};

// Parameters in the order the caller gave them.
using SdkParameters = std::vector<SdkParameter>;

}  // namespace engine
