#pragma once

#include <string_view>

#include "core/levels/DefaultMiniGame.h"
#include "core/levels/MiniGameHandlerBase.h"

namespace RuzaduVaved::LevelSystem {

// The handler of a default mini game: it logs its lifecycle; whoever plays it calls
// CompleteMiniGame.
class DefaultMiniGameHandler : public MiniGameHandlerBase<DefaultMiniGame> {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.DefaultMiniGameHandler";

 protected:
  void Init() override;
  void MiniGameStarted() override;
  void MiniGameCompleted(bool isFail) override;
};

}  // namespace RuzaduVaved::LevelSystem
