#pragma once

#include "ui/panels/IPanel.h"

namespace RuzaduVaved::PanelSystem {

// Marks the panels that are popups.
class IPopup : public virtual IPanel {};

}  // namespace RuzaduVaved::PanelSystem
