#pragma once

#include "framework/services/ExtraParams.h"

namespace RuzaduVaved::PopupSystem {

// What a rewarded video of a level screen reports: {"rewarded_id": the current level's id,
// "level_index": the saved level number}.
class RewardedVideoExtras {
 public:
  static Framework::Analytics::ExtraParams ForCurrentLevel();
};

}  // namespace RuzaduVaved::PopupSystem
