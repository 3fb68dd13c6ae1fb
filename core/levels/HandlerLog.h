#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace RuzaduVaved::LevelSystem {

// The coloured lifecycle lines of the default level and mini-game handlers.
class HandlerLog {
 public:
  // "{type} {hook}: {id}"
  static void Line(std::string_view typeName, std::string_view hook, std::string_view id, engine::Color color);
  // "{type} {hook}(isFail): {id} - isFail: True|False"
  static void Completed(std::string_view typeName, std::string_view hook, std::string_view id, bool isFail,
                        engine::Color color);
};

}  // namespace RuzaduVaved::LevelSystem
