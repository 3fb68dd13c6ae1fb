/*
 * Reveals a text by turning eased progress into a count of visible characters and letting
 * TweenText::Reveal compose the string. Startup or SetFrom settles both texts, and Startup
 * measures the end text.
 */
#include "engine/tween/TextTweener.h"

#include <cmath>

#include "engine/tween/TweenText.h"

namespace engine::detail {

bool TextTweener::Startup() {
  if (!fromApplied) {
    startValue_ = getter();
    if (relative) endValue = startValue_ + endValue;
  }
  endLength_ = TweenText::VisibleLength(endValue, richText);
  return true;
}

bool TextTweener::Show(double displayed, int, GotoMode) {
  double e = EasedAt(displayed);
  // Rounds to the nearest count: 0.25 of 10 characters is 2.5, which shows 3. The clamps absorb
  // easing overshoot.
  int count = static_cast<int>(std::floor(e * endLength_ + 0.5));
  if (count < 0) count = 0;
  if (count > endLength_) count = endLength_;
  // Skips rebuilding and setting the text on frames where the count stays the same.
  if (count == shownCount_) return true;
  shownCount_ = count;
  TweenText::Reveal(startValue_, endValue, count, richText, shown_);
  setter(shown_);
  return true;
}

void TextTweener::SetFrom(bool fromRelative) {
  std::string current = getter();
  startValue_ = fromRelative ? current + endValue : endValue;
  endValue = std::move(current);
  fromApplied = true;
  setter(startValue_);
}

void TextTweener::Reset() {
  TweenCore::Reset();
  getter = nullptr;
  setter = nullptr;
  endValue.clear();
  startValue_.clear();
  shown_.clear();
  richText = true;
  endLength_ = 0;
  shownCount_ = -1;
}

}  // namespace engine::detail
