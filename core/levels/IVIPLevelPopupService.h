#pragma once

namespace RuzaduVaved::LevelSystem {

class LevelBase;

// The popup service as a level handler sees it when its level is a VIP level: the VIP-level
// popup created from its template on the default canvas, initialised with the level and made
// to appear. False when no popup could be created (no template).
class IVIPLevelPopupService {
 public:
  virtual ~IVIPLevelPopupService() = default;
  virtual bool ShowVIPLevelPopup(LevelBase* level) = 0;
};

}  // namespace RuzaduVaved::LevelSystem
