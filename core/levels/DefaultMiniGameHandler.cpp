/*
 * Logs each lifecycle hook of a default mini game in one shared colour with the mini game's id;
 * the hooks themselves change no state.
 */
#include "core/levels/DefaultMiniGameHandler.h"

#include "core/levels/HandlerLog.h"
#include "core/utilities/FlatUIColors.h"

namespace RuzaduVaved::LevelSystem {

namespace {
std::string_view IdOf(const MiniGameBase* miniGame) {
  // A level handler may initialise this handler with a null definition, which then logs an empty
  // id.
  return miniGame ? std::string_view(miniGame->MiniGameID()) : std::string_view();
}
}  // namespace

void DefaultMiniGameHandler::Init() {
  HandlerLog::Line(kTypeName, "Init", IdOf(MiniGame()), Utilities::FlatUIColors::PeterRiver);
}

void DefaultMiniGameHandler::MiniGameStarted() {
  HandlerLog::Line(kTypeName, "MiniGameStarted", IdOf(MiniGame()), Utilities::FlatUIColors::PeterRiver);
}

void DefaultMiniGameHandler::MiniGameCompleted(bool isFail) {
  HandlerLog::Completed(kTypeName, "MiniGameCompleted", IdOf(MiniGame()), isFail,
                        Utilities::FlatUIColors::PeterRiver);
}

}  // namespace RuzaduVaved::LevelSystem
