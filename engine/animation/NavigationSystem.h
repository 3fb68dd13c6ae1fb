#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class PathGrid;
class PathObstacle;

// Per-engine record of the live path grids and obstacles.
class NavigationSystem : public EngineModule {
 public:
  explicit NavigationSystem(Engine&) {}
  static NavigationSystem& Get();

  void Add(PathGrid* grid);
  void Remove(PathGrid* grid);
  void Add(PathObstacle* obstacle);
  void Remove(PathObstacle* obstacle);

  // The grid enabled last that is still live, or null.
  PathGrid* activeGrid() const { return grids_.empty() ? nullptr : grids_.back(); }
  const std::vector<PathObstacle*>& obstacles() const { return obstacles_; }
  // Grows whenever an obstacle comes or goes.
  std::uint64_t version() const { return version_; }

 private:
  std::vector<PathGrid*> grids_;
  std::vector<PathObstacle*> obstacles_;
  std::uint64_t version_ = 0;
};

}  // namespace engine
