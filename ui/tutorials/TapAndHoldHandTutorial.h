#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "ui/tutorials/BaseHandTutorial.h"

namespace engine {
class Image;
}

namespace RuzaduVaved::TutorialSystem {

// A hand that presses and holds, shaking while a circle grows under it, then lets go and
// does it again at a random one of its positions.
class TapAndHoldHandTutorial : public BaseHandTutorial {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.TutorialSystem.TapAndHoldHandTutorial";

  TapAndHoldHandTutorial() = default;
  TapAndHoldHandTutorial(const TapAndHoldHandTutorial& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data: the growing circle.
  engine::Ref<engine::Image> circleImage;

  void SetDefaults() override;
  void PlayHandAnimation(bool isFirst) override;

 private:
  engine::Vector2 RandomAppearPosition() const;
};

}  // namespace RuzaduVaved::TutorialSystem
