/*
 * Makes the panel on the same object appear at Start, and does nothing if there is none.
 */
#include "content/ShowPanelOnStart.h"

#include "engine/core/GameObject.h"
#include "ui/panels/BasePanel.h"

namespace content {

void ShowPanelOnStart::Start() {
  if (auto* panel = GetComponent<RuzaduVaved::PanelSystem::BasePanel>()) panel->Appear();
}

}  // namespace content
