#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "ui/tutorials/BaseHandTutorial.h"

namespace engine {
class Animator;
}

namespace RuzaduVaved::TutorialSystem {

// A hand that slides along a figure eight: the animator among the tutorial's children plays
// the template's looping path, once per `Duration`.
class EightSlideHandTutorial : public BaseHandTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.EightSlideHandTutorial";

  EightSlideHandTutorial() = default;
  EightSlideHandTutorial(const EightSlideHandTutorial& other) : IPanel(other), BaseHandTutorial(other) {}

  // The animator found among the children, on first use.
  engine::Animator* Animator();

  void SetDefaults() override;
  void PlayHandAnimation(bool isFirst) override;

 private:
  engine::Ref<engine::Animator> animator;
};

}  // namespace RuzaduVaved::TutorialSystem
