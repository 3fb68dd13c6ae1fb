/*
 * Changes one part of a sprite renderer's colour by reading the whole colour, letting
 * ColorExtensions replace that part and writing the result back, so the other parts come from what
 * the renderer holds at that moment.
 */
#include "core/utilities/SpriteRendererExtensions.h"

#include "core/utilities/ColorExtensions.h"
#include "engine/render/SpriteRenderer.h"

namespace RuzaduVaved {

void SpriteRendererExtensions::SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
  renderer->SetColor(ColorExtensions::ChangeAlpha(renderer->color(), alpha));
}

void SpriteRendererExtensions::SetColorV(engine::SpriteRenderer* renderer, float v) {
  renderer->SetColor(ColorExtensions::WithHSVValue(renderer->color(), v));
}

void SpriteRendererExtensions::SetColorS(engine::SpriteRenderer* renderer, float s) {
  renderer->SetColor(ColorExtensions::WithHSVSaturation(renderer->color(), s));
}

}  // namespace RuzaduVaved
