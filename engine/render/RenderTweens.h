#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class Material;
class SkinnedMeshRenderer;
class SpriteRenderer;
class WorldText;
}  // namespace engine

// Tweens of render objects, bound to them (they die silently with their object or asset).
namespace engine::Tweens {

Tween MaterialColor(Material* material, Color endValue, float duration);
Tween MaterialColor(Material* material, std::string_view property, Color endValue, float duration);
Tween MaterialFade(Material* material, float endAlpha, float duration);
Tween MaterialFloat(Material* material, std::string_view property, float endValue, float duration);
Tween BlendShapeWeight(SkinnedMeshRenderer* renderer, int index, float endWeight, float duration);
Tween FieldOfView(Camera* camera, float endDegrees, float duration);
Tween OrthographicSize(Camera* camera, float endSize, float duration);
Tween SpriteColor(SpriteRenderer* sprite, Color endValue, float duration);
Tween SpriteFade(SpriteRenderer* sprite, float endAlpha, float duration);
Tween TextColor(WorldText* text, Color endValue, float duration);
Tween TextFade(WorldText* text, float endAlpha, float duration);
// Types `endValue` in over what the text shows, character by character (a typewriter).
Tween TypeText(WorldText* text, std::string endValue, float duration, bool richText = true);

}  // namespace engine::Tweens
