#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/pool/IPoolable.h"
#include "engine/tween/TweenId.h"
#include "ui/feedback/IFeedback.h"
#include "ui/panels/BasePanel.h"

namespace engine {
class RectTransform;
}

namespace RuzaduVaved::FeedbackSystem {

// A short-lived word or face over the game: its content scales in with a spring, wobbles, then
// floats up fading out (or turns back and shrinks away), and the popup hides itself and is
// destroyed. Made by FeedbackService from a template; its settings hold the defaults until the
// caller changes them.
class BaseFeedback : public PanelSystem::BasePanel, public IFeedback, public engine::IPoolable {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FeedbackSystem.BaseFeedback";

  BaseFeedback() = default;
  BaseFeedback(const BaseFeedback& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data: what scales, turns and moves.
  engine::Ref<engine::RectTransform> content;

  float Duration() const { return duration; }
  void Duration(float value) { duration = value; }
  float Scale() const { return scale; }
  void Scale(float value) { scale = value; }
  float RotationAngle() const { return rotationAngle; }
  void RotationAngle(float value) { rotationAngle = value; }
  int RotationRepeat() const { return rotationRepeat; }
  void RotationRepeat(int value) { rotationRepeat = value; }
  engine::Vector2 AppearPosition() const { return appearPosition; }
  void AppearPosition(engine::Vector2 value) { appearPosition = value; }
  engine::Vector2 DisappearPosition() const { return disappearPosition; }
  void DisappearPosition(engine::Vector2 value) { disappearPosition = value; }
  bool HasFadeOnDisappear() const { return hasFadeOnDisappear; }
  void HasFadeOnDisappear(bool value) { hasFadeOnDisappear = value; }

  void OnSpawn() override;
  void OnDespawn() override;
  virtual void SetDefaults();

  // The id of the content's tweens.
  engine::TweenId ContentTweenId() const;

 protected:
  void Initialize() override;
  void OnDestroy() override;
  void PreAppear() override;
  void PostDisappear() override;

  float duration = 0.25f;
  float scale = 1.0f;
  float rotationAngle = 30.0f;
  int rotationRepeat = 5;
  engine::Vector2 appearPosition{0.0f, 0.0f};
  engine::Vector2 disappearPosition{0.0f, 50.0f};
  bool hasFadeOnDisappear = true;

 private:
  void KillContentTweens() const;
};

}  // namespace RuzaduVaved::FeedbackSystem
