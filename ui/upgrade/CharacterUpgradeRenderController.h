#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transient.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace RuzaduVaved {

// The screen area of the upgrade view's character: whether a finger went down on it, and its
// height in screen pixels, shared by every such area (the last pointer event wins).
class CharacterUpgradeRenderController : public engine::UIBehaviour,
                                         public engine::IPointerDownHandler,
                                         public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Canvas> canvas;

  static bool isTouching;
  static float height;
  // A fresh run (tests).
  static void ResetForTests();

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  void Start() override;

 private:
  engine::Task<> MeasureAfterAFrame();
  engine::Transient<engine::Ref<engine::RectTransform>> rt;
};

}  // namespace RuzaduVaved
