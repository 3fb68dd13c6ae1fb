/*
 * Passes the kit's two font paths to the engine before each accessor asks it for a face.
 */
#include "content/kit/ui/Fonts.h"

namespace content::kit {

void Fonts::Install() { engine::Font::SetDefaultFaces(kRegularPath, kBoldPath); }

engine::Font& Fonts::Regular() {
  Install();
  return engine::Font::Regular();
}

engine::Font& Fonts::Bold() {
  Install();
  return engine::Font::Bold();
}

}  // namespace content::kit
