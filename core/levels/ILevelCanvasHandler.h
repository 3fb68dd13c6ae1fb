#pragma once

#include "core/levels/ILevelHandler.h"

namespace RuzaduVaved::LevelSystem {

// The level's own canvas below its level handler, as the level handler sees it: initialised
// with the handler while the handler initialises, so that it hears the level's events before
// the level service does.
class ILevelCanvasHandler {
 public:
  virtual ~ILevelCanvasHandler() = default;
  virtual void Initialize(ILevelHandler<LevelBase>* levelHandler) = 0;
};

}  // namespace RuzaduVaved::LevelSystem
