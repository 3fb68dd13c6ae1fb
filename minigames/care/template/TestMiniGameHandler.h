#pragma once

#include <string_view>

#include "core/levels/MiniGameHandlerBase.h"
#include "minigames/care/template/TestMiniGame.h"

namespace RuzaduVaved {

// The reference shape of a mini-game handler: it logs its lifecycle and never completes by
// itself, so its level plays until something else ends it.
class TestMiniGameHandler : public LevelSystem::MiniGameHandlerBase<TestMiniGame> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TestMiniGameHandler";

 protected:
  void Init() override;
  void MiniGameStarted() override;
  void MiniGameCompleted(bool isFail) override;
};

}  // namespace RuzaduVaved
