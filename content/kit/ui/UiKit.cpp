/*
 * Installs the fonts, then registers the sprite names, which bakes the atlas.
 */
#include "content/kit/ui/UiKit.h"

#include "content/kit/ui/Fonts.h"
#include "content/kit/ui/Sprites.h"

namespace content::kit {

void UiKit::Install() {
  Fonts::Install();
  Sprites::Register();
}

}  // namespace content::kit
