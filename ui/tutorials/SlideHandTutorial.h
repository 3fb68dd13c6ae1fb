#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "ui/tutorials/BaseHandTutorial.h"

namespace RuzaduVaved::TutorialSystem {

// A hand that slides from the tutorial's position to `To` (in the same space), pressing first
// and releasing at the end when it has a tap animation; the bubble sits midway.
class SlideHandTutorial : public BaseHandTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.SlideHandTutorial";

  SlideHandTutorial() = default;
  SlideHandTutorial(const SlideHandTutorial& other) = default;

  engine::Vector2 To() const { return to; }
  void To(engine::Vector2 value) { to = value; }
  bool HasTapAnimation() const { return hasTapAnimation; }
  void HasTapAnimation(bool value) { hasTapAnimation = value; }

  void SetDefaults() override;
  void PlayHandAnimation(bool isFirst) override;

 private:
  engine::Vector2 to{200.0f, 0.0f};
  bool hasTapAnimation = true;
};

}  // namespace RuzaduVaved::TutorialSystem
