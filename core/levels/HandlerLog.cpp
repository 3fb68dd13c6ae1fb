/*
 * Joins a handler's type, hook and id into one line, colours the whole of it and writes it at info
 * level.
 */
#include "core/levels/HandlerLog.h"

#include <string>

#include "core/utilities/StringExtensions.h"
#include "engine/core/Log.h"

namespace RuzaduVaved::LevelSystem {

void HandlerLog::Line(std::string_view typeName, std::string_view hook, std::string_view id, engine::Color color) {
  std::string text = std::string(typeName) + " " + std::string(hook) + ": " + std::string(id);
  engine::Log::Info(StringExtensions::ToColor(text, color));
}

void HandlerLog::Completed(std::string_view typeName, std::string_view hook, std::string_view id, bool isFail,
                           engine::Color color) {
  // For hook MiniGameCompleted, id m1 and a failure, the text after the type name is
  // "MiniGameCompleted(isFail): m1 - isFail: True".
  std::string text = std::string(typeName) + " " + std::string(hook) + "(isFail): " + std::string(id) +
                     " - isFail: " + (isFail ? "True" : "False");
  engine::Log::Info(StringExtensions::ToColor(text, color));
}

}  // namespace RuzaduVaved::LevelSystem
