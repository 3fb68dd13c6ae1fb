/*
 * Splits a total into whole shares and launches pooled pieces that carry them. The overloads turn
 * transforms into points of the root canvas and amounts into piece counts, and they all end in the
 * SpawnZorvikFlowDistorted that takes a count. That one creates a Launch record shared by the
 * callbacks of its pieces; a landing comes back through Reach, which counts it and raises the
 * event. Awake has to run before any spawn, since it finds the root and the camera that the
 * conversions use.
 */
#include "ui/rewards/ZorvikFlowHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/rewards/ZorvikFlowPiece.h"

namespace RuzaduVaved::ZorvikFlow {

using engine::Vector2;

// Held by shared_ptr in the piece callbacks, so the record lives as long as a piece can still
// report, and overlapping launches keep separate counts.
struct ZorvikFlowHandler::Launch {
  unsigned count = 0;  // pieces in flight for this launch
  unsigned landed = 0;
  std::function<void()> onComplete;
};

ZorvikFlowHandler::ZorvikFlowHandler(const ZorvikFlowHandler& other)
    : engine::Behaviour(other),
      time(other.time),
      distortionFadeTime(other.distortionFadeTime),
      speed(other.speed),
      distortionMagnitude(other.distortionMagnitude),
      zorvikFlowPiece(other.zorvikFlowPiece) {}

void ZorvikFlowHandler::Awake() {
  // If the root isn't a RectTransform this stays empty, and RateToPosition then answers (0, 0) for
  // every point.
  rootRect = dynamic_cast<engine::RectTransform*>(transform()->root());
  if (engine::GameObject* uiCamera = engine::GameObject::FindWithTag("UICamera")) {
    referenceCamera = uiCamera->GetComponent<engine::Camera>();
  }
}

engine::RectTransform* ZorvikFlowHandler::OwnRect() {
  if (!ownRect) ownRect = dynamic_cast<engine::RectTransform*>(transform());
  return ownRect.get();
}

double ZorvikFlowHandler::VariableZorvikAmount(double total, double valuePerPiece) {
  // The floor of 1.1 keeps the later truncation at one piece or more: 5 at 10 per piece gives 0.5,
  // raised to 1.1, hence 1 piece.
  return std::max(total / valuePerPiece, 1.1);
}

unsigned ZorvikFlowHandler::PieceCount(double total, double valuePerPiece, unsigned maxPieces) {
  // Written as a negation so that a NaN value per piece also ends here.
  if (!(valuePerPiece > 0.0)) return std::min(1u, maxPieces);
  double ratio = VariableZorvikAmount(total, valuePerPiece);
  // std::max lets a NaN ratio through, and converting NaN to unsigned is undefined, so it becomes
  // one piece.
  if (std::isnan(ratio)) ratio = 1.0;
  // The cap is applied before the cast, so a huge ratio can't overflow unsigned. 95 at 10 per
  // piece gives 9.5, so 9 pieces, or 5 if maxPieces is 5.
  return static_cast<unsigned>(std::min(ratio, static_cast<double>(maxPieces)));
}

Vector2 ZorvikFlowHandler::RateToPosition(float x, float y) const {
  if (!rootRect) return {0.0f, 0.0f};
  engine::Rect r = rootRect->rect();
  return {x * r.width, y * r.height};
}

Vector2 ZorvikFlowHandler::TransformToScreenPosition(const engine::Transform* t) const {
  if (!t) return {0.0f, 0.0f};
  Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(referenceCamera.get(), t->position());
  // The lower bound of 1 avoids a division by zero while the screen has no size.
  float width = static_cast<float>(std::max(engine::Screen::width(), 1));
  float height = static_cast<float>(std::max(engine::Screen::height(), 1));
  // Subtracting 0.5 puts the origin at the screen's centre: x = 1440 on a 1920 wide screen is 0.75
  // - 0.5 = 0.25, which on a root 1000 wide gives 250.
  return RateToPosition(screen.x / width - 0.5f, screen.y / height - 0.5f);
}

void ZorvikFlowHandler::SpawnZorvikFlowDistorted(double total, double valuePerPiece, unsigned maxPieces, Vector2 start,
                                                 Vector2 target, std::function<void()> onComplete) {
  SpawnZorvikFlowDistorted(total, PieceCount(total, valuePerPiece, maxPieces), start, target, std::move(onComplete));
}

void ZorvikFlowHandler::SpawnZorvikFlow(double total, double valuePerPiece, unsigned maxPieces,
                                        engine::Transform* start, engine::Transform* target,
                                        std::function<void()> onComplete) {
  // Both transforms are resolved to points once, at launch; a counter that moves afterwards isn't
  // followed.
  SpawnZorvikFlowDistorted(total, valuePerPiece, maxPieces, TransformToScreenPosition(start),
                           TransformToScreenPosition(target), std::move(onComplete));
}

void ZorvikFlowHandler::SpawnZorvikFlow(double total, double valuePerPiece, unsigned maxPieces, Vector2 start,
                                        engine::Transform* target, std::function<void()> onComplete) {
  SpawnZorvikFlowDistorted(total, valuePerPiece, maxPieces, start, TransformToScreenPosition(target),
                           std::move(onComplete));
}

void ZorvikFlowHandler::SpawnZorvikFlow(double total, unsigned count, engine::Transform* start,
                                        engine::Transform* target, std::function<void()> onComplete) {
  SpawnZorvikFlowDistorted(total, count, TransformToScreenPosition(start), TransformToScreenPosition(target),
                           std::move(onComplete));
}

void ZorvikFlowHandler::SpawnZorvikFlow(double total, unsigned count, Vector2 start, engine::Transform* target,
                                        std::function<void()> onComplete) {
  SpawnZorvikFlowDistorted(total, count, start, TransformToScreenPosition(target), std::move(onComplete));
}

void ZorvikFlowHandler::SpawnZorvikFlowDistorted(double total, unsigned count, Vector2 start, Vector2 target,
                                                 std::function<void()> onComplete) {
  if (count == 0) return;
  auto launch = std::make_shared<Launch>();
  launch->onComplete = std::move(onComplete);
  // The first `remainder` pieces carry one unit more: 10 over 3 pieces gives share 3 and remainder
  // 1, so 4, 3 and 3.
  const double share = std::trunc(total / count);
  const double remainder = std::trunc(std::fmod(total, static_cast<double>(count)));
  engine::Ref<ZorvikFlowHandler> self = this;
  auto reach = [self, launch](double value) {
    if (self) self->Reach(launch, value);
  };

  float startTime = 0.0f;
  double carried = 0.0;  // the shares of pieces the pool could not give
  ZorvikFlowPiece* last = nullptr;
  for (unsigned k = 0; k < count; ++k) {
    double value = (k < remainder ? share + 1.0 : share) + carried;
    engine::GameObject* go = zorvikFlowPiece ? engine::Pool::Spawn(zorvikFlowPiece, rootRect.get()) : nullptr;
    ZorvikFlowPiece* piece = go ? go->GetComponent<ZorvikFlowPiece>() : nullptr;
    if (!piece) {
      if (go) engine::Pool::Despawn(go);
      // The next piece takes over this share, so the total isn't reduced: if the first of 4, 3, 3
      // fails, the second carries 7.
      carried = value;
      continue;
    }
    carried = 0.0;
    engine::Transform* t = piece->transform();
    // A pooled piece may come back with the position, scale and rotation of its last flight.
    t->SetLocalPosition({start.x, start.y, 0.0f});
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    DistortedMovementSettings settings;
    settings.Delay = startTime;
    settings.DistortionMagnitude = distortionMagnitude;
    settings.DistortionFadeTime = distortionFadeTime;
    settings.Speed = speed;
    settings.DistortionDirection = engine::Random::insideUnitCircle();
    piece->Init(target, value, settings);
    // Has to be set before the flight starts, because Land reports through it.
    piece->OnZorvikReach = reach;
    piece->DistortedMovement();
    ++launch->count;
    last = piece;
    // With 0.5 s and 10 pieces the starts lie 0.05 s apart, the last at 0.45 s. A failed spawn
    // leaves no gap.
    startTime += time / static_cast<float>(count);
  }
  // Trailing shares ride on the last piece that flies; with none flying the launch is done.
  if (last) last->zorvikValue += carried;
  if (launch->count == 0 && launch->onComplete) launch->onComplete();
}

void ZorvikFlowHandler::Reach(const std::shared_ptr<Launch>& launch, double value) {
  ++launch->landed;
  if (launch->landed == launch->count && launch->onComplete) launch->onComplete();
  OnZorvikReach.Raise(value);
}

}  // namespace RuzaduVaved::ZorvikFlow
