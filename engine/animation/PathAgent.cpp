/*
 * Drives an agent along a list of corners. Update searches when one is due, then Move uses up
 * corners from next_ on, and CheckReached ends the walk. Both of these measure what is left with
 * remainingDistance, in the ground plane only.
 */
#include "engine/animation/PathAgent.h"

#include <cmath>

#include "engine/animation/PathGrid.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr float kArrived = 0.01f;

float FlatDistance(Vector3 a, Vector3 b) {
  float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}
}  // namespace

void PathAgent::SetDestination(Vector3 target) {
  // A target within 0.01 of the old one is no new destination, so setting the same one every frame
  // neither restarts the search nor raises onReached again.
  bool moved = !hasDestination_ || FlatDistance(target, destination_) > kArrived;
  destination_ = target;
  hasDestination_ = true;
  if (moved) {
    reached_ = false;
    if (!hasPath_ || FlatDistance(target, searchedDestination_) > kArrived) searchWanted_ = true;
  }
}

void PathAgent::SearchPath() {
  if (!hasDestination_) return;
  Vector3 from = transform()->position();
  Vector3 to{destination_.x, from.y, destination_.z};
  if (PathGrid* grid = PathGrid::active()) {
    pathComplete_ = grid->FindPath(from, to, corners_);
  } else {
    corners_ = {from, to};
    pathComplete_ = true;
  }
  // Corner 0 is where the search started, so walking begins at corner 1 when there is one.
  next_ = corners_.size() > 1 ? 1 : 0;
  hasPath_ = true;
  searchWanted_ = false;
  searchedDestination_ = destination_;
  sinceSearch_ = 0.0f;
  onPathSearched.Raise();
}

void PathAgent::ResetPath() {
  corners_.clear();
  next_ = 0;
  hasPath_ = false;
  searchWanted_ = false;
  speed_ = 0.0f;
  velocity_ = Vector3::zero();
}

void PathAgent::Warp(Vector3 position) {
  transform()->SetPosition(position);
  bool hadDestination = hasDestination_;
  ResetPath();
  // ResetPath dropped the wanted search, so an unfinished walk asks for it again from the new
  // place.
  searchWanted_ = hadDestination && !reached_;
}

float PathAgent::remainingDistance() const {
  if (!hasPath_ || corners_.empty()) return Mathf::Infinity;
  Vector3 at = transform()->position();
  float total = 0.0f;
  for (std::size_t i = next_; i < corners_.size(); ++i) {
    total += FlatDistance(at, corners_[i]);
    at = corners_[i];
  }
  return total;
}

void PathAgent::Update() {
  float dt = Time::deltaTime();
  sinceSearch_ += dt;
  if (canSearch_ && hasDestination_ && (!hasPath_ || sinceSearch_ >= repathRate_)) {
    // A path to a moving obstacle field goes stale: search again each interval while walking.
    if (searchWanted_ || (hasPath_ && !reached_)) SearchPath();
  }
  // Listeners of onPathSearched may have destroyed or disabled this agent during the search above.
  if (!alive() || !isActiveAndEnabled()) return;
  if (!canMove_ || isStopped_ || !hasPath_) {
    speed_ = 0.0f;
    velocity_ = Vector3::zero();
    return;
  }
  if (!reached_) Move(dt);
  CheckReached();
}

void PathAgent::Move(float dt) {
  if (dt <= 0.0f || next_ >= corners_.size()) return;
  Transform* t = transform();
  Vector3 start = t->position();
  float remaining = remainingDistance();
  float desired = maxSpeed_;
  // Braking at a over distance d can stop from a speed of sqrt(2 * a * d): with acceleration 8 and
  // 1 unit left, that is 4 units per second.
  if (acceleration_ > 0.0f) {
    // Brake so as to come to rest at the stopping distance.
    desired = std::min(desired, std::sqrt(2.0f * acceleration_ * std::max(0.0f, remaining - stoppingDistance_)));
    speed_ = Mathf::MoveTowards(speed_, desired, acceleration_ * dt);
  } else {
    speed_ = desired;
  }
  float step = std::min(speed_ * dt, std::max(0.0f, remaining - stoppingDistance_));
  Vector3 p = start;
  // One step may pass several corners: a step of 3 with the next corner 2 away spends 2 there and
  // 1 towards the following one.
  while (step > 0.0f && next_ < corners_.size()) {
    Vector3 corner{corners_[next_].x, p.y, corners_[next_].z};
    float d = FlatDistance(p, corner);
    if (step >= d) {
      p = corner;
      step -= d;
      ++next_;
    } else {
      p += (corner - p) * (step / d);
      step = 0.0f;
    }
  }
  t->SetPosition(p);
  velocity_ = (p - start) / dt;
  Vector3 flat{velocity_.x, 0.0f, velocity_.z};
  // Without real movement there is no direction to face.
  if (updateRotation_ && flat.sqrMagnitude() > 1e-8f) {
    Quaternion facing = Quaternion::LookRotation(flat);
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), facing, rotationSpeed_ * dt));
  }
}

void PathAgent::CheckReached() {
  // While a search is wanted the path may still lead to an old destination, so its end does not
  // count.
  if (reached_ || searchWanted_ || !hasPath_) return;
  if (remainingDistance() > std::max(stoppingDistance_, kArrived)) return;
  // Set before the event, so that a listener calling SetDestination can clear it again.
  reached_ = true;
  speed_ = 0.0f;
  velocity_ = Vector3::zero();
  onReached.Raise();
}

}  // namespace engine
