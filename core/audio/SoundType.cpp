/*
 * Turns the sound names into pairs of editor label and plain name, built once on the first call
 * and then shared.
 */
#include "core/audio/SoundType.h"

namespace RuzaduVaved::SoundSystem {

const std::vector<std::pair<std::string, std::string>>& SoundType::Choices() {
  static const std::vector<std::pair<std::string, std::string>> choices = [] {
    std::vector<std::pair<std::string, std::string>> out;
    // Written out by hand: a name added to Common appears among the choices only when it is added
    // here too.
    for (const char* name : {Common::ButtonDown, Common::ButtonUp, Common::ButtonTap, Common::ButtonInactive,
                             Common::ButtonEnabled, Common::ButtonDisabled, Common::ButtonTick, Common::PopupAppear,
                             Common::PopupDisappear, Common::Confetti, Common::Swoosh, Common::ZorvikSpawn,
                             Common::ZorvikReach, Common::Unlock}) {
      out.emplace_back(std::string("Common/") + name, name);
    }
    return out;
  }();
  return choices;
}

}  // namespace RuzaduVaved::SoundSystem
