#pragma once

#include "engine/async/Task.h"
#include "ui/panels/BasePanel.h"

namespace RuzaduVaved::PanelSystem {

// A panel that hides itself 10 seconds (scaled) after each appearance; each wait ends with the
// panel.
class HiddenPanel : public BasePanel {
 public:
  static constexpr float kHideAfter = 10.0f;

 protected:
  void PostAppear() override;

 private:
  engine::Task<> HideLater();
};

}  // namespace RuzaduVaved::PanelSystem
