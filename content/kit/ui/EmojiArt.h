#pragma once

#include <vector>

#include "content/kit/ui/SpriteRecipe.h"

namespace content::kit {

// The faces of the emoji feedback, one per emoji type, drawn from shapes in full colour:
// "emoji_beaming", "emoji_heart_eyes", "emoji_nerd", "emoji_party", "emoji_smiling",
// "emoji_crying", "emoji_rolling_eyes", "emoji_loudly_crying", "emoji_weary".
class EmojiArt {
 public:
  static void AddTo(std::vector<SpriteRecipe>& recipes);
};

}  // namespace content::kit
