#include "minigames/care/template/TestMiniGameHandler.h"

#include "core/levels/HandlerLog.h"
#include "core/utilities/FlatUIColors.h"

namespace RuzaduVaved {

using LevelSystem::HandlerLog;
using Utilities::FlatUIColors;

namespace {
// The id of the data the level handed over, not the component's own matching id.
std::string_view IdOf(const TestMiniGame* miniGame) {
  return miniGame ? std::string_view(miniGame->MiniGameID()) : std::string_view();
}
}  // namespace

void TestMiniGameHandler::Init() { HandlerLog::Line(kTypeName, "Init", IdOf(MiniGame()), FlatUIColors::PeterRiver); }

void TestMiniGameHandler::MiniGameStarted() {
  HandlerLog::Line(kTypeName, "MiniGameStarted", IdOf(MiniGame()), FlatUIColors::PeterRiver);
}

void TestMiniGameHandler::MiniGameCompleted(bool isFail) {
  HandlerLog::Completed(kTypeName, "MiniGameCompleted", IdOf(MiniGame()), isFail, FlatUIColors::PeterRiver);
}

}  // namespace RuzaduVaved
