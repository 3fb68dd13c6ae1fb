#pragma once

#include "ui/panels/IPanel.h"

namespace RuzaduVaved::TutorialSystem {

// Marks the panels that are tutorials.
class IHandTutorial : public virtual PanelSystem::IPanel {};

}  // namespace RuzaduVaved::TutorialSystem
