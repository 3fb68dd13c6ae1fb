#pragma once

namespace RuzaduVaved::MenuSystem {

// The portrait service as the home menu uses it around the upgrade view: the render copy of the
// player is made before the view opens and goes when it closes. The portrait service implements
// it; the home menu finds it in the loaded scenes.
class IPortraitService {
 public:
  virtual ~IPortraitService() = default;
  virtual void InstantiateRenderCharacter() = 0;
  virtual void DestroyRenderCharacter() = 0;
};

}  // namespace RuzaduVaved::MenuSystem
