#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace RuzaduVaved {

// Gives a plain standard button the button sounds: the tap on every click, interactable or not.
class ButtonSound : public engine::UIBehaviour,
                    public engine::IPointerClickHandler,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
 public:
  bool playTapSound = true;
  bool playDownSound = false;
  bool playUpSound = false;

  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;
};

}  // namespace RuzaduVaved
