#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace RuzaduVaved {
namespace LevelSystem {
class DefaultMiniGameHandler;
}
namespace TutorialSystem {
class TapHandTutorial;
}
}  // namespace RuzaduVaved

namespace content {

// The hint and the praise of a drill (a default mini game): in the first levels a tapping hand
// points at the button that nails it until the first touch; nailing it pops up a word, a miss a
// sad face.
class DrillTutorial : public engine::Behaviour {
 public:
  DrillTutorial() = default;
  DrillTutorial(const DrillTutorial& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Adds the hint to the handler's object, pointing at `target`.
  static DrillTutorial* AddTo(RuzaduVaved::LevelSystem::DefaultMiniGameHandler* handler, engine::RectTransform* target);

  engine::Ref<RuzaduVaved::LevelSystem::DefaultMiniGameHandler> handler;
  engine::Ref<engine::RectTransform> target;
  // The levels (from the first) that show the hand.
  int handLevels = 2;
  // From the target's centre to the fingertip.
  engine::Vector2 fingerOffset{30.0f, -10.0f};

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Started();
  void Completed(bool isFail);
  void HideHand();

  engine::Ref<RuzaduVaved::TutorialSystem::TapHandTutorial> hand;
  engine::EventToken startToken;
  engine::EventToken completeToken;
  std::int64_t shownFrame = 0;
};

}  // namespace content
