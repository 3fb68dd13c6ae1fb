/*
 * Keeps the lists of live grids and obstacles, and a counter that tells grids when to rebuild.
 */
#include "engine/animation/NavigationSystem.h"

#include <algorithm>

#include "engine/animation/PathGrid.h"
#include "engine/animation/PathObstacle.h"

namespace engine {

NavigationSystem& NavigationSystem::Get() { return Engine::current().Module<NavigationSystem>(); }

void NavigationSystem::Add(PathGrid* grid) {
  // Erasing first moves a grid added again to the back, where activeGrid looks, and keeps it from
  // being listed twice.
  std::erase(grids_, grid);
  grids_.push_back(grid);
}

void NavigationSystem::Remove(PathGrid* grid) { std::erase(grids_, grid); }

void NavigationSystem::Add(PathObstacle* obstacle) {
  if (std::find(obstacles_.begin(), obstacles_.end(), obstacle) == obstacles_.end()) obstacles_.push_back(obstacle);
  ++version_;
}

void NavigationSystem::Remove(PathObstacle* obstacle) {
  std::erase(obstacles_, obstacle);
  ++version_;
}

}  // namespace engine
