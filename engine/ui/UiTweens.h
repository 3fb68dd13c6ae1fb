#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

// Tweens of UI elements, bound to the element (they die silently with it). A null or destroyed
// element gives an empty handle.
namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Text;

namespace Tweens {

// The group's alpha.
Tween Fade(CanvasGroup* group, float endAlpha, float duration);
// The graphic's colour alpha, keeping its red, green and blue.
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween ToColor(Graphic* graphic, ::engine::Color endValue, float duration);
Tween FillAmount(Image* image, float endValue, float duration);
Tween SizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
Tween AnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
Tween AnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tween AnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
// Counts the text from one whole number to another ("1,234" with the separator).
Tween Counter(::engine::Text* text, int fromValue, int endValue, float duration, bool thousandsSeparator = true);
Tween NormalizedPos(ScrollRect* scroll, Vector2 endValue, float duration, bool snapping = false);
Tween HorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping = false);
Tween VerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping = false);

}  // namespace Tweens
}  // namespace engine
