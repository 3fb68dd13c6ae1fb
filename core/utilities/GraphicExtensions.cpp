/*
 * Changes one aspect of a graphic's colour at a time. The HSV setters read the current colour,
 * rework it and write it back; the graphic must not be null.
 */
#include "core/utilities/GraphicExtensions.h"

#include "core/utilities/ColorExtensions.h"
#include "engine/ui/Graphic.h"

namespace RuzaduVaved {

void GraphicExtensions::SetAlpha(engine::Graphic* graphic, float alpha) { graphic->SetAlpha(alpha); }

void GraphicExtensions::SetColorV(engine::Graphic* graphic, float v) {
  graphic->SetColor(ColorExtensions::WithHSVValue(graphic->color(), v));
}

void GraphicExtensions::SetColorS(engine::Graphic* graphic, float s) {
  graphic->SetColor(ColorExtensions::WithHSVSaturation(graphic->color(), s));
}

}  // namespace RuzaduVaved
