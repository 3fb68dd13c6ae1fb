#pragma once

#include <string>
#include <utility>
#include <vector>

namespace RuzaduVaved::MusicSystem {

// The track names of the game, in groups.
class MusicType {
 public:
  class Common {
   public:
    static constexpr const char* Menu = "Menu";
    static constexpr const char* GamePlay = "GamePlay";
  };

  // Every name with its editor label ("Common/Menu").
  static const std::vector<std::pair<std::string, std::string>>& Choices();
};

}  // namespace RuzaduVaved::MusicSystem
