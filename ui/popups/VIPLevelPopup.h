#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSettings.h"
#include "ui/popups/BasePopup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved {
class DefaultButton;
}

namespace RuzaduVaved::LevelSystem {
class LevelBase;
}

namespace RuzaduVaved::PopupSystem {

// The offer of a VIP level: play it after the rewarded video "vip_level", or give it up and go
// on to the next level. The give-up button shows only after a delay.
class VIPLevelPopup : public BasePopup {
 public:
  static constexpr const char* kPlacement = "vip_level";

  VIPLevelPopup();
  VIPLevelPopup(const VIPLevelPopup& other) = default;
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  engine::Ref<engine::GameObject> vipLight;
  engine::Ref<engine::Text> headerText;
  engine::Ref<engine::Text> explanation;
  engine::Ref<engine::Image> levelImage;
  float appearDelay = 2.0f;
  float appearDuration = 0.3f;
  engine::Ref<DefaultButton> loseItButton;
  engine::TweenSettings loseItParams;

  engine::Text* HeaderText() const { return headerText.get(); }
  engine::Text* Explanation() const { return explanation.get(); }
  engine::Image* LevelImage() const { return levelImage.get(); }

  void Init(LevelSystem::LevelBase* level);

  // Template bindings.
  void ClickPlayButton();
  void ClickLoseItButton();
  void DisableVIPLight();

 protected:
  void PreAppear() override;

 private:
  void AppearLoseItButton();
  void OnRewardedVideo(bool completed);

  engine::Sequence loseItSequence;
  bool isClicked = false;
};

}  // namespace RuzaduVaved::PopupSystem
