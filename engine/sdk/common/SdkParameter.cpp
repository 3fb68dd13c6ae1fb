/*
 * Turns SDK parameters into JSON by visiting the variant, so text, booleans, whole numbers and
 * floating-point numbers each keep their own JSON type.
 */
#include "engine/sdk/common/SdkParameter.h"

namespace engine {

nlohmann::ordered_json SdkParameter::ToJson(const Value& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

nlohmann::ordered_json SdkParameter::ToJson(const std::vector<SdkParameter>& parameters) {
  auto out = nlohmann::ordered_json::object();
  for (const auto& p : parameters) out[p.name] = ToJson(p.value);
  return out;
}

}  // namespace engine
