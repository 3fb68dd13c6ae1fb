/*
 * Combines what several layout elements on one object report into one size per property and axis.
 * Unusable elements are skipped, a negative value counts as no answer, the highest priority wins
 * and, within it, the largest value. GetLayoutProperty applies this to one property through a
 * getter, and the single-size methods build on it. GetSizes applies the same rule to three
 * properties in one walk, so the two must stay in step.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// False without a usable ignorer, and false as soon as one answers no, whatever the others say.
bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
  bool anyIgnorer = false;
  for (UIBehaviour* b : rect->behaviours()) {
    ILayoutIgnorer* ignorer = b->asLayoutIgnorer();
    if (!ignorer || !b->usable()) continue;
    if (!ignorer->ignoreLayout()) return false;
    anyIgnorer = true;
  }
  return anyIgnorer;
}

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
  // A null rectangle gives 0, whatever the fallback is.
  if (!rect) return 0.0f;
  float best = defaultValue;
  int bestPriority = INT_MIN;
  for (UIBehaviour* b : rect->behaviours()) {
    ILayoutElement* e = b->asLayoutElement();
    if (!e || !b->usable()) continue;
    int priority = e->layoutPriority();
    if (priority < bestPriority) continue;
    float v = property(*e);
    // Skipped before bestPriority moves, so a lower priority can still answer: -1 at priority 1
    // and 30 at priority 0 give 30. With 20 at priority 1 and 50 at priority 0 the result is 20.
    if (v < 0.0f) continue;
    if (priority > bestPriority) {
      bestPriority = priority;
      best = v;
    } else if (v > best) {
      best = v;
    }
  }
  return best;
}

namespace {
// The running result for one property: the highest priority seen and its largest value.
struct Pick {
  float value;
  int priority = INT_MIN;
  explicit Pick(float fallback) : value(fallback) {}
  void Offer(int p, float v) {
    if (p < priority || v < 0.0f) return;
    if (p > priority) {
      priority = p;
      value = v;
    } else if (v > value) {
      value = v;
    }
  }
};
}  // namespace

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
  // Each property finds its own winner, so an element can set the preferred size while another of
  // lower priority sets the minimum.
  Pick pmin(0.0f), ppref(0.0f), pflex(0.0f);
  if (rect) {
    for (UIBehaviour* b : rect->behaviours()) {
      ILayoutElement* e = b->asLayoutElement();
      if (!e || !b->usable()) continue;
      int p = e->layoutPriority();
      if (axis == 0) {
        pmin.Offer(p, e->minWidth());
        ppref.Offer(p, e->preferredWidth());
        pflex.Offer(p, e->flexibleWidth());
      } else {
        pmin.Offer(p, e->minHeight());
        ppref.Offer(p, e->preferredHeight());
        pflex.Offer(p, e->flexibleHeight());
      }
    }
  }
  min = pmin.value;
  // The two may come from different elements, so a minimum of 100 lifts a preferred size of 80 to
  // 100.
  preferred = std::max(pmin.value, ppref.value);
  flexible = pflex.value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float preferred =
      axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f)
                : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f);
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
