/*
 * Turns a pinch into a camera zoom and a vertical shift of the follow target. Awake stores the
 * starting offset and target position, OnFingerDown records the state a pinch starts from, and
 * OnFingerUpdate works from both. It acts only while CharacterUpgradeRenderController reports a
 * touch, and aims by the height that class measured.
 */
#include "ui/upgrade/CharacterUpgradeCameraPinchHandler.h"

#include <algorithm>

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/gestures/Gestures.h"
#include "ui/upgrade/CharacterUpgradeRenderController.h"

namespace RuzaduVaved {

// The touch area is itself a UI element, so a filter that ignored fingers starting over UI would
// drop the very pinches wanted here.
CharacterUpgradeCameraPinchHandler::CharacterUpgradeCameraPinchHandler() { Use.ignoreStartedOverUi = false; }

void CharacterUpgradeCameraPinchHandler::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  Use.OnCloned(map);
}

// Looked up on first use, so ActivateCamera does not depend on Awake having run.
engine::VirtualCamera* CharacterUpgradeCameraPinchHandler::VirtualCamera() {
  if (!run->virtualCamera) run->virtualCamera = GetComponent<engine::VirtualCamera>();
  return run->virtualCamera.get();
}

engine::CameraBody* CharacterUpgradeCameraPinchHandler::Transposer() {
  engine::VirtualCamera* camera = VirtualCamera();
  return camera ? &camera->body() : nullptr;
}

void CharacterUpgradeCameraPinchHandler::Awake() {
  engine::VirtualCamera* camera = VirtualCamera();
  if (!camera) return;
  run->followTarget = camera->follow();
  if (run->followTarget) run->initialFollowTargetPos = run->followTarget->localPosition();
  run->initialFollowOffset = camera->body().followOffset;
}

void CharacterUpgradeCameraPinchHandler::ActivateCamera(bool isActive) {
  if (engine::VirtualCamera* camera = VirtualCamera()) camera->gameObject()->SetActive(isActive);
}

// Resets the pull to none and records the zoom and target height that the coming pinch is measured
// against.
void CharacterUpgradeCameraPinchHandler::OnFingerDown(engine::Finger*) {
  lerpValue = 1.0f;
  oldZoomValue = currentZoomValue;
  if (run->followTarget) currentFollowTargetHeight = run->followTarget->localPosition().y;
}

void CharacterUpgradeCameraPinchHandler::OnFingerUpdate(engine::Finger*) {
  if (!CharacterUpgradeRenderController::isTouching) return;
  const auto fingers = Use.GetFingers();
  const float scale = engine::Gestures::GetPinchScale(fingers);
  if (scale == 1.0f) return;
  // Spreading the fingers lowers the zoom value and brings the camera closer: scale 1.2 with
  // multiplier 0.5 gives 0.1, so zoom goes from 1.0 to 0.9 and the offset to 90% of its start.
  const float d = (scale - 1.0f) * zoomMultiplier;
  currentZoomValue = std::clamp(currentZoomValue - d, 0.0f, 1.0f);
  lerpValue -= d;
  if (engine::CameraBody* body = Transposer()) body->followOffset = run->initialFollowOffset * currentZoomValue;

  engine::Vector2 center;
  if (!engine::Gestures::GetScreenCenter(fingers, center) || !run->followTarget) return;
  const float areaHeight = CharacterUpgradeRenderController::height;
  // Nothing measured yet: there is no area to aim into.
  if (areaHeight <= 0.0f) return;
  const float screenHeight = static_cast<float>(engine::Screen::height());
  // Takes the area to sit at the top of the screen. With a screen height of 2000 and an area of
  // 1000, its middle is at 1500; a pinch at 1750 gives 0.25 * 3 = 0.75 above the recorded height
  // at full zoom value.
  const float targetY =
      currentFollowTargetHeight + ((center.y - (screenHeight - areaHeight / 2.0f)) / areaHeight) * 3.0f * oldZoomValue;
  const engine::Vector3 p = run->followTarget->localPosition();
  // lerpValue is not clamped when it changes, so pinching inwards can take it above 1; the clamp
  // then means no pull.
  const float a = std::clamp(1.0f - lerpValue, 0.0f, 1.0f);
  const float b = std::clamp(1.0f - currentZoomValue, 0.0f, 1.0f);
  const engine::Vector3 q{p.x, p.y + (targetY - p.y) * a, p.z};
  // Scales the whole shift by how far the view is zoomed in, so at zoom value 1 the target is back
  // at its initial position.
  run->followTarget->SetLocalPosition(run->initialFollowTargetPos + (q - run->initialFollowTargetPos) * b);
}

}  // namespace RuzaduVaved
