#pragma once

#include <string>

namespace RuzaduVaved::GameSystem {

// What the game service reads and moves on of the level being played; the level service of
// the game scene implements it and the game service finds it there.
class ILevelProgress {
 public:
  virtual ~ILevelProgress() = default;

  // Levels won or skipped so far (saved); the level index of the reports.
  virtual int CurrentLevelNumber() const = 0;
  virtual void CurrentLevelNumber(int value) = 0;
  // The current level's id (empty when there is none) and the id of the set it is from.
  virtual std::string CurrentLevelId() const = 0;
  virtual std::string CurrentLevelSetId() = 0;
  // This load of the game scene plays the fitness level, whose win does not count.
  virtual bool PlaysFitnessLevel() const = 0;
};

}  // namespace RuzaduVaved::GameSystem
