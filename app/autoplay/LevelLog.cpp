/*
 * Follows the levels by the instance ids of the buttons on the home and end menus. Remembering the
 * last id of each kind makes a menu that stays up for many frames count once. A failed level
 * counts as played just like a won one.
 */
#include "app/autoplay/LevelLog.h"

#include "app/autoplay/BotContext.h"
#include "app/autoplay/ScreenReading.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace autoplay {

namespace {
// "Level 4" -> "4".
std::string Number(const std::string& label) {
  // A label without a space is returned whole.
  size_t space = label.rfind(' ');
  return space == std::string::npos ? label : label.substr(space + 1);
}
}  // namespace

bool LevelLog::Act(BotContext& context) {
  // Each game scene brings menus of its own, so a new button is a new level's screen.
  if (engine::Button* play = context.FindReachableButton("Play Button"); play && play->GetInstanceID() != home) {
    home = play->GetInstanceID();
    level = Number(ScreenReading::LevelText());
    engine::Log::Info("autoplay: level " + level + " at home, money " + ScreenReading::MoneyText());
    // Tested only when a new play button appears, so the run ends at a home menu. Returning true
    // stops the menu bot from starting another level in this frame.
    if (levelsToPlay > 0 && played >= levelsToPlay) {
      engine::Log::Info("autoplay: quits after " + std::to_string(played) + " levels");
      engine::Application::Quit();
      return true;
    }
  }
  engine::Button* won = context.FindReachableButton("Continue Button");
  engine::Button* failed = won ? nullptr : context.FindReachableButton("Retry Button");
  if (engine::Button* shown = won ? won : failed; shown && shown->GetInstanceID() != end) {
    end = shown->GetInstanceID();
    ++played;
    engine::Log::Info("autoplay: level " + level + (won ? " won" : " failed"));
  }
  return false;
}

}  // namespace autoplay
