/*
 * Writes one turquoise log line for each lifecycle step of a template level's handler, and the
 * completion line also carries the fail flag. IdOf turns a missing level into an empty ID, so
 * logging never dereferences a null level.
 */
#include "core/levels/TemplateLevelHandler.h"

#include "core/levels/HandlerLog.h"
#include "core/utilities/FlatUIColors.h"

namespace RuzaduVaved::LevelSystem {

namespace {
std::string_view IdOf(const LevelBase* level) { return level ? std::string_view(level->ID()) : std::string_view(); }
}  // namespace

void TemplateLevelHandler::Init() {
  HandlerLog::Line(kTypeName, "Init", IdOf(Level()), Utilities::FlatUIColors::Turquoise);
}

void TemplateLevelHandler::LevelStarted() {
  HandlerLog::Line(kTypeName, "LevelStarted", IdOf(Level()), Utilities::FlatUIColors::Turquoise);
}

void TemplateLevelHandler::LevelCompleted(bool isFail) {
  HandlerLog::Completed(kTypeName, "LevelCompleted", IdOf(Level()), isFail, Utilities::FlatUIColors::Turquoise);
}

}  // namespace RuzaduVaved::LevelSystem
