#pragma once

#include "character/stats/CharacterProfileControllerBase.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved {

class CharacterProfileDataController;

// The view part of a profile stat bar: colour, icon and name of its entry, "value / target",
// and the fill that grows to the data part's ratio.
class CharacterProfileUIController : public CharacterProfileControllerBase {
 public:
  static constexpr float kFillDelay = 0.25f;

  // Editor data.
  engine::Ref<CharacterProfileDataController> dataController;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> barName;
  engine::Ref<engine::Text> targetText;

  void Init(int position) override;
  // Tweens the fill from 0 to the data part's ratio (a full bar above 1), `fillSpeed` units a
  // second after a short delay.
  engine::Tween Fill();
  engine::Tween FillAmount() { return Fill(); }

 private:
  engine::Tween fillTween;
};

}  // namespace RuzaduVaved
