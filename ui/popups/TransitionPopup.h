#pragma once

#include "ui/popups/BasePopup.h"

namespace RuzaduVaved::PopupSystem {

// A popup with no behaviour of its own; nothing in the game opens it.
class TransitionPopup : public BasePopup {};

}  // namespace RuzaduVaved::PopupSystem
