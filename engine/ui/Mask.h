#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Clips the elements below it to its rectangle, and lets the pointer hit them only inside it.
// It needs a graphic on its object, which it draws only when `showMaskGraphic` is on.
class Mask : public UIBehaviour {
 public:
  Mask() = default;
  Mask(const Mask&) = default;

  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
  // Enabled, with a graphic to mask by.
  bool MaskEnabled() const;
  Graphic* graphic() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
