#pragma once

#include <nlohmann/json.hpp>

namespace RuzaduVaved::Framework::Analytics {

// Free parameters of an event or an ad request: a JSON object whose members keep the order in
// which they were added. A null value stands for "none given", apart from an empty object.
using ExtraParams = nlohmann::ordered_json;
// One parameter or user-property value of any JSON kind.
using ParamValue = nlohmann::ordered_json;

}  // namespace RuzaduVaved::Framework::Analytics
