/*
 * Records in static fields whether the character's area is being touched and how tall it is, for
 * the pinch and rotate handlers to read.
 */
#include "ui/upgrade/CharacterUpgradeRenderController.h"

#include "engine/async/Run.h"
#include "engine/async/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace RuzaduVaved {

bool CharacterUpgradeRenderController::isTouching = false;
float CharacterUpgradeRenderController::height = 0.0f;

void CharacterUpgradeRenderController::ResetForTests() {
  isTouching = false;
  height = 0.0f;
}

void CharacterUpgradeRenderController::Start() {
  *rt = rectTransform();
  engine::Run(this, MeasureAfterAFrame());
}

engine::Task<> CharacterUpgradeRenderController::MeasureAfterAFrame() {
  // Waits a frame so that the layout can settle before the height is read; the object may be gone
  // by then, hence the check below.
  co_await engine::NextFrame();
  engine::RectTransform* rect = rt->get();
  if (!rect) co_return;
  engine::Canvas* scaled = canvas ? canvas.get() : FindCanvas();
  // Converts canvas units to screen pixels: 800 units at a scale factor of 1.5 give 1200.
  height = rect->rect().height * (scaled ? scaled->scaleFactor() : 1.0f);
}

void CharacterUpgradeRenderController::OnPointerDown(engine::PointerEventData&) { isTouching = true; }

void CharacterUpgradeRenderController::OnPointerUp(engine::PointerEventData&) { isTouching = false; }

}  // namespace RuzaduVaved
