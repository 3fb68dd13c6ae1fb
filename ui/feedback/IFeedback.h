#pragma once

#include "ui/panels/IPanel.h"

namespace RuzaduVaved::FeedbackSystem {

// Marks the panels that are feedback popups.
class IFeedback : public virtual PanelSystem::IPanel {};

}  // namespace RuzaduVaved::FeedbackSystem
