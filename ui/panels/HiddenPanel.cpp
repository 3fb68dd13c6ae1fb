/*
 * Hooks the end of an appearance to start a wait that finishes by calling Disappear.
 */
#include "ui/panels/HiddenPanel.h"

#include "engine/async/Run.h"
#include "engine/async/Waits.h"

namespace RuzaduVaved::PanelSystem {

void HiddenPanel::PostAppear() {
  BasePanel::PostAppear();
  engine::Run(this, HideLater());
}

engine::Task<> HiddenPanel::HideLater() {
  co_await engine::Delay(kHideAfter);
  Disappear();
}

}  // namespace RuzaduVaved::PanelSystem
