/*
 * Sets the engine's time scale to zero once the menu has appeared and puts the saved scale back
 * when it starts to disappear or this component is destroyed. The `frozen` flag pairs each save
 * with one restore.
 */
#include "content/PauseClock.h"

#include "engine/core/Time.h"
#include "ui/panels/BasePanel.h"

namespace content {

void PauseClock::Start() {
  if (!menu) return;
  appeared = menu->OnPostAppear().Subscribe(this, &PauseClock::Freeze);
  disappearing = menu->OnPreDisappear().Subscribe(this, &PauseClock::Restore);
}

void PauseClock::Freeze() {
  // A second appearance without a restore between would otherwise save the zero as the scale to
  // return to.
  if (frozen) return;
  frozen = true;
  savedScale = engine::Time::timeScale();
  engine::Time::SetTimeScale(0.0f);
}

void PauseClock::Restore() {
  if (!frozen) return;
  frozen = false;
  engine::Time::SetTimeScale(savedScale);
}

void PauseClock::OnDestroy() {
  Restore();
  if (menu) {
    menu->OnPostAppear().Unsubscribe(appeared);
    menu->OnPreDisappear().Unsubscribe(disappearing);
  }
  engine::Behaviour::OnDestroy();
}

}  // namespace content
