#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace RuzaduVaved {

class Arrow;
class CharacterStatsService;
class Star;

// The muscle-mass panel: a row of stars, 20 % each, a percent text and an arrow, that count and
// fill up to the fitness value.
class MuscleMassPanelController : public engine::Behaviour {
 public:
  static constexpr float kArrowDuration = 0.25f;

  // Editor data.
  engine::Ref<engine::Transform> starParent;
  engine::Prefab starTemplate;
  engine::Ref<Arrow> arrow;
  engine::Ref<engine::Text> percentText;
  engine::Ref<engine::GameObject> skin;

  // A copy in a copied tree (a popup made from its template) points at the copied parts.
  void OnCloned(const engine::CloneMap& map) override;

  int oldPercentValue = 0;
  int stairCount = 5;
  std::vector<engine::Ref<Star>> AllStars;

  // Creates the stars and shows the saved fitness at once.
  void Init();
  engine::Tween Appear(float duration, engine::Ease ease);
  engine::Tween Disappear(float duration, engine::Ease ease);
  // Counts the text to `value`, shows the arrow and fills the stars one after the other over
  // `totalDuration`; ends when the last star is filled.
  engine::Task<> SetPanelValues(float value, float totalDuration);
  void SetPercentText(int percent, float duration);

 private:
  CharacterStatsService* StatsService();
  void WritePercent(float value);

  engine::Ref<CharacterStatsService> statsService;
  engine::Tween percentTween;
};

}  // namespace RuzaduVaved
