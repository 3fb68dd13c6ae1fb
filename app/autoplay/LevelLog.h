#pragma once

#include <string>

#include "app/autoplay/Bot.h"

namespace autoplay {

// Writes what the bot saw of each level, read off the screen, and never acts:
//   "autoplay: level 4 at home, money 1,250"  when a home menu comes up,
//   "autoplay: level 4 won" or "... failed"    when the level's end menu comes up.
// With a number of levels to play, it quits the game at the first home menu after them.
class LevelLog : public Bot {
 public:
  explicit LevelLog(int levelsToPlay = 0) : levelsToPlay(levelsToPlay) {}

  std::string_view Name() const override { return "level log"; }
  bool Act(BotContext& context) override;

 private:
  int home = 0;
  int end = 0;
  std::string level;
  int levelsToPlay;
  int played = 0;
};

}  // namespace autoplay
