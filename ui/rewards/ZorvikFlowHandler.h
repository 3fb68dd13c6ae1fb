#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace RuzaduVaved::ZorvikFlow {

class ZorvikFlowPiece;

// Turns a reward into a burst of pieces that fly from where it was earned to a counter: splits
// the amount between them, launches each from the object pool with a staggered start, and
// reports every landing with the piece's share; the last landing also runs the launch's
// completion, before that piece's own report. Pieces fly in the root canvas's local space.
class ZorvikFlowHandler : public engine::Behaviour {
 public:
  ZorvikFlowHandler() = default;
  ZorvikFlowHandler(const ZorvikFlowHandler& other);

  // Raised once per landed piece with its value.
  engine::Event<double> OnZorvikReach;

  // Editor data.
  float time = 0.5f;  // the starts spread evenly over this time
  float distortionFadeTime = 0.5f;
  float speed = 1500.0f;  // units per second at 60 frames per second
  float distortionMagnitude = 0.5f;
  engine::Prefab zorvikFlowPiece;

  // The piece count from the amount: total over the value per piece, at least one, at most
  // `maxPieces`; a value per piece of 0 or less gives one piece.
  void SpawnZorvikFlowDistorted(double total, double valuePerPiece, unsigned maxPieces, engine::Vector2 start,
                                engine::Vector2 target, std::function<void()> onComplete = {});
  void SpawnZorvikFlow(double total, double valuePerPiece, unsigned maxPieces, engine::Transform* start,
                       engine::Transform* target, std::function<void()> onComplete = {});
  void SpawnZorvikFlow(double total, double valuePerPiece, unsigned maxPieces, engine::Vector2 start,
                       engine::Transform* target, std::function<void()> onComplete = {});

  // The caller's piece count. A count of 0 flies nothing and never completes.
  void SpawnZorvikFlowDistorted(double total, unsigned count, engine::Vector2 start, engine::Vector2 target,
                                std::function<void()> onComplete = {});
  void SpawnZorvikFlow(double total, unsigned count, engine::Transform* start, engine::Transform* target,
                       std::function<void()> onComplete = {});
  void SpawnZorvikFlow(double total, unsigned count, engine::Vector2 start, engine::Transform* target,
                       std::function<void()> onComplete = {});

  static double VariableZorvikAmount(double total, double valuePerPiece);
  // Where the transform lies in the root canvas's local space, seen through the UI camera.
  engine::Vector2 TransformToScreenPosition(const engine::Transform* t) const;
  // Fractions of the root canvas's size.
  engine::Vector2 RateToPosition(float x, float y) const;
  void SetZorvikPiece(engine::Prefab piece) { zorvikFlowPiece = std::move(piece); }

  engine::RectTransform* RootRect() const { return rootRect.get(); }
  engine::RectTransform* OwnRect();

 protected:
  void Awake() override;

 private:
  struct Launch;
  static unsigned PieceCount(double total, double valuePerPiece, unsigned maxPieces);
  void Reach(const std::shared_ptr<Launch>& launch, double value);

  engine::Ref<engine::RectTransform> ownRect;
  engine::Ref<engine::RectTransform> rootRect;
  engine::Ref<engine::Camera> referenceCamera;
};

}  // namespace RuzaduVaved::ZorvikFlow
