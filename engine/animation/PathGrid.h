#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

// A navigation graph: a square grid over the ground around its object (axis-aligned, on the
// x-z plane at the object's height), whose cells under path obstacles, widened by the agents'
// radius, are not walkable. Agents find their way over the grid enabled last. The cells follow
// the obstacles as they come, go and move.
class PathGrid : public Behaviour {
 public:
  // The grid agents use now, or null when none is live.
  static PathGrid* active();

  Vector2 size() const { return size_; }
  void SetSize(Vector2 xz);
  float cellSize() const { return cellSize_; }
  void SetCellSize(float size);
  float agentRadius() const { return agentRadius_; }
  void SetAgentRadius(float radius);
  // Obstacles that reach from the grid's height up to this height block it.
  float agentHeight() const { return agentHeight_; }
  void SetAgentHeight(float height);

  bool IsWalkable(Vector3 worldPoint) const;
  // Corners from `from` to `to` (or to the walkable point nearest it when it cannot be reached,
  // returning false), at the height of `from`.
  bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Cell {
    int x;
    int z;
  };
  void Refresh() const;
  bool InGrid(int x, int z) const { return x >= 0 && z >= 0 && x < nx_ && z < nz_; }
  bool Free(int x, int z) const { return InGrid(x, z) && !blocked_[static_cast<std::size_t>(z * nx_ + x)]; }
  Cell CellOf(Vector3 p) const;
  Vector3 CenterOf(Cell c, float y) const;
  // The free cell whose centre is nearest `p`, or {-1, -1} when the grid has none.
  Cell NearestFree(Vector3 p) const;
  bool LineOfSight(Vector3 a, Vector3 b) const;

  Vector2 size_{20.0f, 20.0f};
  float cellSize_ = 0.5f;
  float agentRadius_ = 0.3f;
  float agentHeight_ = 2.0f;

  mutable bool dirty_ = true;
  mutable std::uint64_t version_ = 0;
  mutable std::vector<Bounds> obstacleBounds_;
  mutable Vector3 origin_;  // corner of cell (0, 0)
  mutable int nx_ = 0;
  mutable int nz_ = 0;
  mutable std::vector<std::uint8_t> blocked_;
  // Search scratch, kept between searches.
  mutable std::vector<float> cost_;
  mutable std::vector<int> parent_;
  mutable std::vector<std::uint8_t> closed_;
};

}  // namespace engine
