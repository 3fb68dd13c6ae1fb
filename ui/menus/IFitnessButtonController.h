#pragma once

namespace RuzaduVaved::MenuSystem {

// The home menu's daily fitness-level button as the home menu sees it; the fitness button
// implements it. The home menu calls Init when it starts and hides or shows the button's object
// around the upgrade view.
class IFitnessButtonController {
 public:
  virtual ~IFitnessButtonController() = default;
  // Sets the button up for the current day and level.
  virtual void Init() = 0;
};

}  // namespace RuzaduVaved::MenuSystem
