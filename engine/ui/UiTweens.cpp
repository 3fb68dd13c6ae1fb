/*
 * Builds tweens for UI properties by pairing a getter and a setter with the general To. Of does
 * this for a whole value, and Axis builds on Of to move one component of a Vector2. The public
 * functions mostly just choose the accessors, while the text counter wraps another Counter
 * overload. A target that is not alive gives a default Tween, so callers get a value back either
 * way.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {

namespace {
// A tween of one value of `target` through a getter and a setter of it.
template <class T, class Get, class Set, class V>
Tween Of(T* target, Get get, Set set, V endValue, float duration, bool snapping = false) {
  // Checked before the lambdas capture the plain pointer; this covers only the moment of creation.
  if (!IsAlive(target)) return Tween();
  return To(
             target, [target, get] { return get(target); }, [target, set](V v) { set(target, v); }, endValue,
             duration)
      .SetSnapping(snapping);
}
// One axis of a Vector2 property.
template <class T, class Get, class Set>
Tween Axis(T* target, int axis, Get get, Set set, float endValue, float duration, bool snapping) {
  // Axis 0 is x and 1 is y. The getter reads just that component, so the tween itself runs on a
  // float.
  return Of(
      target, [axis, get](T* t) { return get(t)[axis]; },
      [axis, get, set](T* t, float v) {
        // The vector is read afresh at each step, so the other axis keeps whatever it holds by
        // then. With the position at (10, 20), an x step to 35 writes (35, 20), and a y tween
        // running alongside is not undone.
        Vector2 p = get(t);
        p[axis] = v;
        set(t, p);
      },
      endValue, duration, snapping);
}
// These accessors are named functions because the whole-vector tweens and the single-axis ones
// share them.
Vector2 AnchoredOf(RectTransform* r) { return r->anchoredPosition(); }
void SetAnchored(RectTransform* r, Vector2 v) { r->SetAnchoredPosition(v); }
Vector2 NormalizedOf(ScrollRect* s) { return s->normalizedPosition(); }
void SetNormalized(ScrollRect* s, Vector2 v) { s->SetNormalizedPosition(v); }
}  // namespace

Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
  return Of(
      group, [](CanvasGroup* g) { return g->alpha(); }, [](CanvasGroup* g, float a) { g->SetAlpha(a); }, endAlpha,
      duration);
}

// Only the alpha is read and animated; use ToColor to animate the whole colour.
Tween Fade(Graphic* graphic, float endAlpha, float duration) {
  return Of(
      graphic, [](Graphic* g) { return g->color().a; }, [](Graphic* g, float a) { g->SetAlpha(a); }, endAlpha,
      duration);
}

Tween ToColor(Graphic* graphic, ::engine::Color endValue, float duration) {
  return Of(
      graphic, [](Graphic* g) { return g->color(); }, [](Graphic* g, ::engine::Color c) { g->SetColor(c); }, endValue,
      duration);
}

Tween FillAmount(Image* image, float endValue, float duration) {
  return Of(
      image, [](Image* i) { return i->fillAmount(); }, [](Image* i, float v) { i->SetFillAmount(v); }, endValue,
      duration);
}

Tween SizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping) {
  return Of(
      rect, [](RectTransform* r) { return r->sizeDelta(); }, [](RectTransform* r, Vector2 v) { r->SetSizeDelta(v); },
      endValue, duration, snapping);
}

Tween AnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping) {
  return Of(rect, AnchoredOf, SetAnchored, endValue, duration, snapping);
}

Tween AnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
  return Axis(rect, 0, AnchoredOf, SetAnchored, endValue, duration, snapping);
}

Tween AnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
  return Axis(rect, 1, AnchoredOf, SetAnchored, endValue, duration, snapping);
}

// The inner call starts with an int, so it picks the overload that takes a callback rather than
// calling this one again. That callback puts each formatted string into the text, and the text is
// set as the tween's target.
Tween Counter(::engine::Text* text, int fromValue, int endValue, float duration, bool thousandsSeparator) {
  if (!IsAlive(text)) return Tween();
  return Counter(
             fromValue, endValue, duration, [text](const std::string& s) { text->SetText(s); }, thousandsSeparator)
      .SetTarget(text);
}

Tween NormalizedPos(ScrollRect* scroll, Vector2 endValue, float duration, bool snapping) {
  return Of(scroll, NormalizedOf, SetNormalized, endValue, duration, snapping);
}

// Goes through the whole normalized position, so the vertical part is read and written back with
// each step.
Tween HorizontalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
  return Axis(scroll, 0, NormalizedOf, SetNormalized, endValue, duration, snapping);
}

Tween VerticalNormalizedPos(ScrollRect* scroll, float endValue, float duration, bool snapping) {
  return Axis(scroll, 1, NormalizedOf, SetNormalized, endValue, duration, snapping);
}

}  // namespace engine::Tweens
