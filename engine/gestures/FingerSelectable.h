#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/gestures/Finger.h"

namespace engine {

// Marks an object as something a finger (through SelectByFinger) or code can select. A
// switched-off selectable is deselected.
class FingerSelectable : public Behaviour {
 public:
  FingerSelectable() = default;
  FingerSelectable(const FingerSelectable&) = default;

  bool isSelected() const { return run_->selected_; }
  // The finger that selected it, while that finger is on the screen or lifting this frame.
  Finger* selectingFinger() const;

  // Selecting again only changes the finger; deselecting an unselected one does nothing.
  void Select(Finger* finger = nullptr);
  void Deselect();

  // Every selected selectable of the loaded scenes.
  static std::vector<FingerSelectable*> AllSelected();
  static void DeselectAll();

  // Deselect when the selecting finger lifts.
  bool deselectOnUp = false;

  Event<FingerSelectable*> OnSelected;
  Event<FingerSelectable*> OnDeselected;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FingerUp(Finger* finger);

  struct Runtime {
    bool selected_ = false;
    Finger* finger_ = nullptr;
    std::uint64_t fingerUid_ = 0;
    ScopedSubscription upSubscription_;
  };
  Transient<Runtime> run_;
};

}  // namespace engine
