#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "ui/menus/BaseMenu.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace RuzaduVaved::MenuSystem {

class RetryButtonHandler;

// The menu of a failed level: a countdown that replays the level when it runs out, a retry
// button that shows after a delay, and a skip to the next level behind the rewarded video
// "skip_button". The menu reloads the game scene once, whichever of these comes first.
class GameFailMenu : public BaseMenu {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.MenuSystem.GameFailMenu";
  static constexpr const char* kSkipPlacement = "skip_button";
  static constexpr float kCountdownWait = 0.5f;
  static constexpr float kCountdownDuration = 5.0f;
  static constexpr float kRetryScaleDuration = 0.15f;

  // Editor data.
  engine::Ref<engine::Text> consolationText;
  engine::Ref<RetryButtonHandler> retryButton;
  float retryButtonAppearDelay = 1.0f;
  engine::Ref<engine::Image> countDownImage;
  std::vector<engine::Ref<engine::Button>> buttons;

  // Template binding.
  void OnClickSkipButton();
  // Stops the countdown and reloads the game scene; false (and nothing done) after the first.
  bool ReloadLevel();
  bool IsCountingDown() const;

 protected:
  void PreAppear() override;
  void PostDisappear() override;

 private:
  void StopCountdown();
  void CountdownEnded();
  void OnSkipVideo(bool completed);

  engine::Sequence countdown;
  engine::Sequence retryAppear;
  bool isClickedSkipButton = false;
  bool isReloading = false;
};

}  // namespace RuzaduVaved::MenuSystem
