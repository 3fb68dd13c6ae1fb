#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved::FootballKick {

class FootballKickMiniGameHandler;

// The aiming panel: an arrow that swings from 56 degrees left to 56 degrees right and back
// until the player taps.
class DirectionPanelController : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.DirectionPanelController";
  static constexpr float kMaxAngle = 56.0f;

  // Hides the panel and makes the arrow's swing, paused.
  void Init(FootballKickMiniGameHandler* handler);

  // The arrow's angle over 56 degrees: -1 (right) to 1 (left).
  float CurrentArrowAngle() const { return currentArrowAngle; }
  void CurrentArrowAngle(float value) { currentArrowAngle = value; }
  const engine::Tween& ArrowTween() const { return arrowTween; }

  // Editor data.
  engine::Ref<engine::Image> arrow;
  engine::Ease arrowTweenEase = engine::Ease::InOutSine;
  float arrowTweenDuration = 0.7f;

 private:
  void SetArrow(float degrees);

  engine::Ref<FootballKickMiniGameHandler> handler;
  engine::Tween arrowTween;
  float arrowValue = kMaxAngle;
  float currentArrowAngle = 0.0f;
};

}  // namespace RuzaduVaved::FootballKick
