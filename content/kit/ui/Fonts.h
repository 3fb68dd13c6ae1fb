#pragma once

#include "engine/render/Font.h"

namespace content::kit {

// The game's faces (Lato, from the fonts-lato package): heavy weights throughout, as a bright
// phone game reads best; the engine's Regular face is Lato Bold and its Bold face Lato Black.
class Fonts {
 public:
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/lato/Lato-Bold.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
  // The icon font (fonts-font-awesome) the icon pictures are drawn from.
  static constexpr const char* kIconPath = "/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf";

  // Makes every text of the engine use the game's faces; early, before text is laid out.
  static void Install();
  static engine::Font& Regular();
  static engine::Font& Bold();
};

}  // namespace content::kit
