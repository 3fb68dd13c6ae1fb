#pragma once

#include "engine/core/Transient.h"
#include "engine/math/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Keeps its rectangle inside the screen's safe area (away from notches and rounded corners): its
// anchors follow the safe area as a fraction of the screen, with no offsets. Meant for a
// rectangle that otherwise fills a screen-space canvas. Re-applied whenever the screen's size or
// safe area changes.
class SafeArea : public UIBehaviour {
 public:
  SafeArea() = default;
  SafeArea(const SafeArea&) = default;

  bool conformX = true;
  bool conformY = true;

  // Applies the current safe area now.
  void Apply();
  // Applies it when the screen or the safe area changed since the last time.
  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Runtime {
    Rect lastArea_;
    int lastWidth_ = -1;
    int lastHeight_ = -1;
    bool lastConformX_ = true;
    bool lastConformY_ = true;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
