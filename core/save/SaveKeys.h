#pragma once

#include <string_view>

namespace RuzaduVaved::SaveSystem::SaveKeys {

// The debug option that forces the pooled level set; read by the level setup.
inline constexpr std::string_view ForcePoolSet = "ZorvikDuzuvoroDurid.ForcePoolSet";

}  // namespace RuzaduVaved::SaveSystem::SaveKeys
