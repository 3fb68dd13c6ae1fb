#pragma once

#include "ui/panels/IPanel.h"

namespace RuzaduVaved::PanelSystem {

// Marks the panels that are menus.
class IMenu : public virtual IPanel {};

}  // namespace RuzaduVaved::PanelSystem
