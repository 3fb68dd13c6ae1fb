#pragma once

#include "ui/buttons/BaseButton.h"

namespace RuzaduVaved {

// The plain button of all screens.
class DefaultButton : public BaseButton {};

}  // namespace RuzaduVaved
