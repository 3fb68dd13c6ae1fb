/*
 * Builds the pairs of editor label and track name on the first call and returns that same list
 * afterwards.
 */
#include "core/audio/MusicType.h"

namespace RuzaduVaved::MusicSystem {

const std::vector<std::pair<std::string, std::string>>& MusicType::Choices() {
  static const std::vector<std::pair<std::string, std::string>> choices = {
      {std::string("Common/") + Common::Menu, Common::Menu},
      {std::string("Common/") + Common::GamePlay, Common::GamePlay},
  };
  return choices;
}

}  // namespace RuzaduVaved::MusicSystem
