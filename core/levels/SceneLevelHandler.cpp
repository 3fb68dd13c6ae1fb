/*
 * Logs the three lifecycle steps of a scene level's handler in turquoise, each with the handler's
 * type name, the step's name and the level's ID. A handler with no level logs an empty ID, so each
 * step can run without one.
 */
#include "core/levels/SceneLevelHandler.h"

#include "core/levels/HandlerLog.h"
#include "core/utilities/FlatUIColors.h"

namespace RuzaduVaved::LevelSystem {

namespace {
std::string_view IdOf(const LevelBase* level) { return level ? std::string_view(level->ID()) : std::string_view(); }
}  // namespace

void SceneLevelHandler::Init() {
  HandlerLog::Line(kTypeName, "Init", IdOf(Level()), Utilities::FlatUIColors::Turquoise);
}

void SceneLevelHandler::LevelStarted() {
  HandlerLog::Line(kTypeName, "LevelStarted", IdOf(Level()), Utilities::FlatUIColors::Turquoise);
}

void SceneLevelHandler::LevelCompleted(bool isFail) {
  HandlerLog::Completed(kTypeName, "LevelCompleted", IdOf(Level()), isFail, Utilities::FlatUIColors::Turquoise);
}

}  // namespace RuzaduVaved::LevelSystem
