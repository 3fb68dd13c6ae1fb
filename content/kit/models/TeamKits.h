#pragma once

#include <array>
#include <memory>
#include <string>

#include "content/kit/models/UniformPalette.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace content::kit {

// The kits of the league: the nine teams the player can be drafted by (in team-tag order,
// ZORVIK = 0 to REAPERS = 8) and the two opponent teams (9 and 10, opponent tags 0 and 1).
// Each kit has its colours, a palette texture for the uniform meshes, a logo and one back-
// number digit texture per digit (the digit in the number colour with an outline, on clear).
class TeamKits {
 public:
  static constexpr int kTeams = 9;
  static constexpr int kOpponents = 2;
  static constexpr int kKits = kTeams + kOpponents;

  struct Colors {
    engine::Color main, accent, trim, pants, pantsStripe, socks, shoe, helmet, helmetStripe, facemask, number, numberOutline;
  };
  struct Kit {
    int index = 0;
    std::string id;           // "zorvik", "lions", ... (the career's team ids); "enemyone", "enemytwo"
    std::string displayName;  // "Zorvik", ...
    char letter = 'Z';        // on the logo
    Colors colors;
    std::shared_ptr<engine::Texture2D> palette;
    std::shared_ptr<engine::Texture2D> logo;
    std::shared_ptr<engine::Sprite> logoSprite;
    std::array<std::shared_ptr<engine::Texture2D>, 10> digits;
  };

  // Kit 0 for an index out of range.
  static const Kit& Get(int index);
  static const Kit& Opponent(int opponentTag) { return Get(kTeams + opponentTag); }
  // -1 when no kit has the id.
  static int IndexOf(const std::string& id);
  // The palette colours of a kit (also for making a palette of one's own).
  static std::array<engine::Color, UniformPalette::Count> PaletteColors(const Colors& colors);
};

}  // namespace content::kit
