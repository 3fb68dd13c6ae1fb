#pragma once

#include <string>
#include <string_view>

#include "engine/core/Asset.h"

namespace RuzaduVaved::LevelSystem {

// The definition of one mini game of a level; its id names the mini-game handler that plays it.
class MiniGameBase : public engine::Asset {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.LevelSystem.MiniGameBase";

  const std::string& MiniGameID() const { return miniGameID; }
  bool IsActiveOnInit() const { return isActiveOnInit; }
  bool IsActiveOnComplete() const { return isActiveOnComplete; }
  const std::string& HeaderText() const { return headerText; }
  void SetID(std::string newID) { miniGameID = std::move(newID); }

  std::string miniGameID;
  // The handler's object is active from the level's start even when it is not the first.
  bool isActiveOnInit = false;
  // The handler's object stays active after the mini game completes.
  bool isActiveOnComplete = false;
  std::string headerText;

 protected:
  MiniGameBase() = default;
};

}  // namespace RuzaduVaved::LevelSystem
