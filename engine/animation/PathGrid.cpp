/*
 * Finds walking paths over a grid of square cells centred on its object. IsWalkable and FindPath
 * first call Refresh, which marks the cells under obstacles again if anything changed; the cell
 * helpers rely on that having run. FindPath then does an A* search over eight neighbours and drops
 * the corners that can be seen past. The search arrays are members reused by each call, so two
 * searches on one grid must not run at the same time.
 */
#include "engine/animation/PathGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/animation/NavigationSystem.h"
#include "engine/animation/PathObstacle.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kDiagonal = 1.41421356f;
constexpr int kMaxCells = 1 << 20;

// Cost in cells of the shortest way over open ground: 5 by 2 is 2 diagonal and 3 straight steps,
// about 5.83. It does not exceed the real cost, which A* needs to find the cheapest path.
float Octile(int dx, int dz) {
  dx = std::abs(dx);
  dz = std::abs(dz);
  return static_cast<float>(std::max(dx, dz)) + (kDiagonal - 1.0f) * static_cast<float>(std::min(dx, dz));
}
}  // namespace

PathGrid* PathGrid::active() {
  Engine* e = Engine::currentOrNull();
  if (!e) return nullptr;
  NavigationSystem* nav = e->FindModule<NavigationSystem>();
  return nav ? nav->activeGrid() : nullptr;
}

void PathGrid::OnEnable() {
  dirty_ = true;
  NavigationSystem::Get().Add(this);
}

void PathGrid::OnDisable() { NavigationSystem::Get().Remove(this); }

void PathGrid::SetSize(Vector2 xz) {
  size_ = {std::max(xz.x, 0.0f), std::max(xz.y, 0.0f)};
  dirty_ = true;
}

void PathGrid::SetCellSize(float size) {
  // The lower bound keeps the divisions by the cell size away from zero.
  cellSize_ = std::max(size, 0.01f);
  dirty_ = true;
}

void PathGrid::SetAgentRadius(float radius) {
  agentRadius_ = std::max(radius, 0.0f);
  dirty_ = true;
}

void PathGrid::SetAgentHeight(float height) {
  agentHeight_ = std::max(height, 0.0f);
  dirty_ = true;
}

void PathGrid::Refresh() const {
  NavigationSystem& nav = NavigationSystem::Get();
  Vector3 center = transform()->position();
  Vector3 origin{center.x - size_.x * 0.5f, center.y, center.z - size_.y * 0.5f};
  bool changed = dirty_ || nav.version() != version_ || origin != origin_;
  const auto& obstacles = nav.obstacles();
  if (!changed) {
    // An equal version means the same obstacles in the same order, so index i fits both lists.
    // This pass catches obstacles that moved or changed size.
    for (std::size_t i = 0; i < obstacles.size() && !changed; ++i) changed = !(obstacles[i]->worldBounds() == obstacleBounds_[i]);
  }
  if (!changed) return;
  dirty_ = false;
  version_ = nav.version();
  origin_ = origin;
  // Rounding up covers the whole size: 10.5 units with cells of 1 give 11 cells. A size of zero
  // still gives one cell.
  nx_ = std::max(1, static_cast<int>(std::ceil(size_.x / cellSize_)));
  nz_ = std::max(1, static_cast<int>(std::ceil(size_.y / cellSize_)));
  // Past the cap the rows at the far z end are cut: 2048 by 1024 becomes 2048 by 512. The product
  // is taken as long long because it could overflow an int.
  if (nx_ * static_cast<long long>(nz_) > kMaxCells) nz_ = std::max(1, kMaxCells / nx_);
  blocked_.assign(static_cast<std::size_t>(nx_ * nz_), 0);
  obstacleBounds_.clear();
  for (PathObstacle* o : obstacles) {
    Bounds b = o->worldBounds();
    // Stored even for obstacles skipped for their height, so that one moving into the agent's
    // range is noticed and the lists stay in step.
    obstacleBounds_.push_back(b);
    if (b.max().y < origin_.y || b.min().y > origin_.y + agentHeight_) continue;
    // Widening the boxes by the radius lets the search treat the agent as a point.
    float minX = b.min().x - agentRadius_, maxX = b.max().x + agentRadius_;
    float minZ = b.min().z - agentRadius_, maxZ = b.max().z + agentRadius_;
    int x0 = std::max(0, static_cast<int>(std::floor((minX - origin_.x) / cellSize_)));
    int x1 = std::min(nx_ - 1, static_cast<int>(std::floor((maxX - origin_.x) / cellSize_)));
    int z0 = std::max(0, static_cast<int>(std::floor((minZ - origin_.z) / cellSize_)));
    int z1 = std::min(nz_ - 1, static_cast<int>(std::floor((maxZ - origin_.z) / cellSize_)));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        // A cell is blocked when its centre lies in the widened box.
        Vector3 c = CenterOf({x, z}, origin_.y);
        if (c.x >= minX && c.x <= maxX && c.z >= minZ && c.z <= maxZ) blocked_[static_cast<std::size_t>(z * nx_ + x)] = 1;
      }
    }
  }
}

// Clamps, so a point outside the grid gets the nearest border cell.
PathGrid::Cell PathGrid::CellOf(Vector3 p) const {
  int x = static_cast<int>(std::floor((p.x - origin_.x) / cellSize_));
  int z = static_cast<int>(std::floor((p.z - origin_.z) / cellSize_));
  return {std::clamp(x, 0, nx_ - 1), std::clamp(z, 0, nz_ - 1)};
}

Vector3 PathGrid::CenterOf(Cell c, float y) const {
  return {origin_.x + (static_cast<float>(c.x) + 0.5f) * cellSize_, y,
          origin_.z + (static_cast<float>(c.z) + 0.5f) * cellSize_};
}

// Looks in square rings growing around the point's cell and takes the closest centre of the first
// ring with a free cell. Without any free cell it returns -1, -1, which callers must test before
// using it as an index.
PathGrid::Cell PathGrid::NearestFree(Vector3 p) const {
  Cell c = CellOf(p);
  if (Free(c.x, c.z)) return c;
  int reach = std::max(nx_, nz_);
  for (int r = 1; r <= reach; ++r) {
    Cell best{-1, -1};
    float bestDistance = 0.0f;
    for (int dz = -r; dz <= r; ++dz) {
      for (int dx = -r; dx <= r; ++dx) {
        // Only the rim of the square is new; its inside was searched with smaller r.
        if (std::max(std::abs(dx), std::abs(dz)) != r || !Free(c.x + dx, c.z + dz)) continue;
        Vector3 center = CenterOf({c.x + dx, c.z + dz}, p.y);
        float d = (center - p).sqrMagnitude();
        if (best.x < 0 || d < bestDistance) {
          best = {c.x + dx, c.z + dz};
          bestDistance = d;
        }
      }
    }
    if (best.x >= 0) return best;
  }
  return {-1, -1};
}

bool PathGrid::IsWalkable(Vector3 p) const {
  Refresh();
  // Does not clamp as CellOf does, so a point outside is not mistaken for the border cell.
  int x = static_cast<int>(std::floor((p.x - origin_.x) / cellSize_));
  int z = static_cast<int>(std::floor((p.z - origin_.z) / cellSize_));
  return Free(x, z);
}

bool PathGrid::LineOfSight(Vector3 a, Vector3 b) const {
  Vector3 d = b - a;
  d.y = 0.0f;
  float length = d.magnitude();
  // Samples at most a quarter cell apart: a length of 3 with cells of 1 takes 12 steps. At least
  // one step avoids dividing by zero when both points are the same.
  int steps = std::max(1, static_cast<int>(std::ceil(length / (cellSize_ * 0.25f))));
  for (int i = 0; i <= steps; ++i) {
    Vector3 p = a + d * (static_cast<float>(i) / static_cast<float>(steps));
    Cell c = CellOf(p);
    if (!Free(c.x, c.z)) return false;
  }
  return true;
}

bool PathGrid::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
  Refresh();
  corners.clear();
  const float y = from.y;
  Cell start = NearestFree(from);
  Cell goalWanted = CellOf(to);
  Cell goal = NearestFree(to);
  corners.push_back(from);
  // On failure the caller still gets one corner, the starting point.
  if (start.x < 0 || goal.x < 0) return false;

  const std::size_t n = static_cast<std::size_t>(nx_ * nz_);
  cost_.assign(n, std::numeric_limits<float>::infinity());
  parent_.assign(n, -1);
  closed_.assign(n, 0);
  auto index = [this](Cell c) { return c.z * nx_ + c.x; };
  using Entry = std::pair<float, int>;  // estimated total, cell index
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  int s = index(start), g = index(goal);
  cost_[static_cast<std::size_t>(s)] = 0.0f;
  open.push({Octile(goal.x - start.x, goal.z - start.z), s});
  int reached = s;
  float reachedHeuristic = Octile(goal.x - start.x, goal.z - start.z);
  while (!open.empty()) {
    int current = open.top().second;
    open.pop();
    // A cell is queued again whenever a cheaper way to it turns up, so older entries remain; only
    // the first one taken out counts.
    if (closed_[static_cast<std::size_t>(current)]) continue;
    closed_[static_cast<std::size_t>(current)] = 1;
    int cx = current % nx_, cz = current / nx_;
    float h = Octile(goal.x - cx, goal.z - cz);
    // Remembers the closed cell closest to the goal, where the path ends if the goal cannot be
    // reached.
    if (h < reachedHeuristic) {
      reached = current;
      reachedHeuristic = h;
    }
    if (current == g) break;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dz == 0) || !Free(cx + dx, cz + dz)) continue;
        // No cutting past the corner of a blocked cell.
        if (dx != 0 && dz != 0 && (!Free(cx + dx, cz) || !Free(cx, cz + dz))) continue;
        int next = (cz + dz) * nx_ + cx + dx;
        if (closed_[static_cast<std::size_t>(next)]) continue;
        float c = cost_[static_cast<std::size_t>(current)] + (dx != 0 && dz != 0 ? kDiagonal : 1.0f);
        if (c < cost_[static_cast<std::size_t>(next)]) {
          cost_[static_cast<std::size_t>(next)] = c;
          parent_[static_cast<std::size_t>(next)] = current;
          open.push({c + Octile(goal.x - cx - dx, goal.z - cz - dz), next});
        }
      }
    }
  }

  // The path is complete only if the goal was reached and had not been moved off a blocked cell.
  bool complete = reached == g && goal.x == goalWanted.x && goal.z == goalWanted.z;
  std::vector<Vector3> cells;
  // Follows the parents back to the start, whose parent is -1, hence the reversal.
  for (int c = reached; c >= 0; c = parent_[static_cast<std::size_t>(c)]) cells.push_back(CenterOf({c % nx_, c / nx_}, y));
  std::reverse(cells.begin(), cells.end());
  Vector3 end = complete ? Vector3(to.x, y, to.z) : cells.back();
  if (!cells.empty()) cells.back() = end;
  // Keeps only the corners that cannot be seen past.
  Vector3 anchor = from;
  // Starts at 1 because `from` stands in for the first cell. If the anchor sees cells 1 and 2 but
  // not 3, cell 2 becomes a corner and the next anchor.
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (!LineOfSight(anchor, cells[i])) {
      anchor = cells[i - 1];
      corners.push_back(anchor);
    }
  }
  // With a single cell the end is added even if it equals `from`, so the path has both a start and
  // an end.
  if (cells.size() <= 1 || !(corners.back() == end)) corners.push_back(end);
  return complete;
}

}  // namespace engine
