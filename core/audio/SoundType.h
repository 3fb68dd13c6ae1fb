/*
 * Gives the sound names as constants and as a list of labelled choices, so that code and editor
 * use the same texts.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace RuzaduVaved::SoundSystem {

// The sound names the game plays, in groups.
class SoundType {
 public:
  // The service finds a sound by comparing such a text with the component's soundName, case
  // included. Changing a text here therefore means changing the components that carry it, or Get
  // finds no sound and Play does nothing but log.
  class Common {
   public:
    static constexpr const char* ButtonDown = "ButtonDown";
    static constexpr const char* ButtonUp = "ButtonUp";
    static constexpr const char* ButtonTap = "ButtonTap";
    static constexpr const char* ButtonInactive = "ButtonInactive";
    static constexpr const char* ButtonEnabled = "ButtonEnabled";
    static constexpr const char* ButtonDisabled = "ButtonDisabled";
    static constexpr const char* ButtonTick = "ButtonTick";
    static constexpr const char* PopupAppear = "PopupAppear";
    static constexpr const char* PopupDisappear = "PopupDisappear";
    static constexpr const char* Confetti = "Confetti";
    static constexpr const char* Swoosh = "Swoosh";
    static constexpr const char* ZorvikSpawn = "ZorvikSpawn";
    static constexpr const char* ZorvikReach = "ZorvikReach";
    static constexpr const char* Unlock = "Unlock";
  };

  // Every name with its editor label ("Common/ButtonTap"), group by group.
  static const std::vector<std::pair<std::string, std::string>>& Choices();
};

}  // namespace RuzaduVaved::SoundSystem
