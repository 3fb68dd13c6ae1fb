#pragma once

#include "engine/core/UiEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a click (press and release on it, not dragged away) raises onClick while it is
// interactable. Content and screens add listeners to onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Button() = default;
  Button(const Button&) = default;

  UiEvent<>& onClick() { return onClick_; }

  // Raises onClick as a click would (when active and interactable).
  void Press();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  UiEvent<> onClick_;
};

}  // namespace engine
