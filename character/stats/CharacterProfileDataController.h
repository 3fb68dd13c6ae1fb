#pragma once

#include "character/stats/CharacterProfileControllerBase.h"

namespace RuzaduVaved {

class CharacterProfileUIController;

// The data part of a profile stat bar: its stat's fill ratio.
class CharacterProfileDataController : public CharacterProfileControllerBase {
 public:
  // Editor data.
  engine::Ref<CharacterProfileUIController> uiController;

  float amount = 0.0f;

  void Init(int position) override;
  // The saved value over the target. A target of 0 or less gives a full bar for a value above
  // 0 and an empty one otherwise.
  float CalculateCurrentFillAmount();
  void IncrementCurrentTargetIndex();
  bool IsInitialized() const { return initialized; }

 private:
  bool initialized = false;
};

}  // namespace RuzaduVaved
