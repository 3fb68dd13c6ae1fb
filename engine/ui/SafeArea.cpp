/*
 * Turns the screen's safe area into anchor fractions. Each Apply records the inputs it used, and
 * Refresh calls it again only when one of them differs. Enabling registers with the UI module and
 * applies at once.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiModule.h"

namespace engine {

void SafeArea::Apply() {
  int w = Screen::width();
  int h = Screen::height();
  Rect area = Screen::safeArea();
  // Recorded before the size check, so Refresh does not retry an empty screen until something
  // changes.
  run_->lastArea_ = area;
  run_->lastWidth_ = w;
  run_->lastHeight_ = h;
  run_->lastConformX_ = conformX;
  run_->lastConformY_ = conformY;
  if (w <= 0 || h <= 0) return;
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  if (conformX) {
    // On a 2000 wide screen, an area from 100 to 1900 gives anchors 0.05 and 0.95.
    min.x = area.xMin() / static_cast<float>(w);
    max.x = area.xMax() / static_cast<float>(w);
  }
  if (conformY) {
    min.y = area.yMin() / static_cast<float>(h);
    max.y = area.yMax() / static_cast<float>(h);
  }
  RectTransform* rt = rectTransform();
  rt->SetAnchors(min, max);
  rt->SetSizeDelta(Vector2::zero());
  rt->SetAnchoredPosition(Vector2::zero());
}

void SafeArea::Refresh() {
  if (!isActiveAndEnabled()) return;
  if (Screen::width() != run_->lastWidth_ || Screen::height() != run_->lastHeight_ || Screen::safeArea() != run_->lastArea_ ||
      conformX != run_->lastConformX_ || conformY != run_->lastConformY_) {
    Apply();
  }
}

void SafeArea::OnEnable() {
  UiModule::Get().AddSafeArea(this);
  Apply();
}

void SafeArea::OnDisable() { UiModule::Get().RemoveSafeArea(this); }

}  // namespace engine
