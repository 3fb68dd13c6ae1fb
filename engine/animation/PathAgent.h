#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Walks its object to a destination at its own height: over the active path grid around
// obstacles when there is one, else straight. It speeds up and brakes by its acceleration,
// turns towards where it goes by its rotation speed, and stops within the stopping distance,
// raising onReached once per destination.
//
// Searching: with canSearch a new destination is searched at the agent's next update (at most
// once per repath interval, and again every interval while it goes); without it the agent keeps
// the path it has until SearchPath is called. onPathSearched follows every search.
class PathAgent : public Behaviour {
 public:
  Vector3 destination() const { return destination_; }
  void SetDestination(Vector3 target);

  float maxSpeed() const { return maxSpeed_; }
  void SetMaxSpeed(float unitsPerSecond) { maxSpeed_ = unitsPerSecond; }
  // Degrees per second.
  float rotationSpeed() const { return rotationSpeed_; }
  void SetRotationSpeed(float degreesPerSecond) { rotationSpeed_ = degreesPerSecond; }
  // Units per second squared; 0 or less changes speed at once.
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float value) { acceleration_ = value; }
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  float repathRate() const { return repathRate_; }
  void SetRepathRate(float seconds) { repathRate_ = seconds; }
  bool canMove() const { return canMove_; }
  void SetCanMove(bool value) { canMove_ = value; }
  bool canSearch() const { return canSearch_; }
  void SetCanSearch(bool value) { canSearch_ = value; }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool value) { isStopped_ = value; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool value) { updateRotation_ = value; }

  // A search is wanted that has not run yet.
  bool pathPending() const { return searchWanted_; }
  bool hasPath() const { return hasPath_; }
  // The last search found a way to the destination itself, not just to the nearest point.
  bool pathComplete() const { return pathComplete_; }
  // Along what is left of the path; infinite without one.
  float remainingDistance() const;
  bool reachedDestination() const { return reached_; }
  Vector3 velocity() const { return velocity_; }
  // The path's corners, from where the search started.
  const std::vector<Vector3>& corners() const { return corners_; }

  // Searches now, whatever canSearch says.
  void SearchPath();
  void ResetPath();
  // Puts the agent there at once, without a path.
  void Warp(Vector3 position);

  Event<> onReached;
  Event<> onPathSearched;

 protected:
  void Update() override;

 private:
  void Move(float dt);
  void CheckReached();

  Vector3 destination_;
  bool hasDestination_ = false;
  float maxSpeed_ = 3.5f;
  float rotationSpeed_ = 360.0f;
  float acceleration_ = 8.0f;
  float stoppingDistance_ = 0.0f;
  float repathRate_ = 0.5f;
  bool canMove_ = true;
  bool canSearch_ = true;
  bool isStopped_ = false;
  bool updateRotation_ = true;

  bool searchWanted_ = false;
  bool hasPath_ = false;
  bool pathComplete_ = false;
  bool reached_ = false;
  float sinceSearch_ = 0.0f;
  float speed_ = 0.0f;
  Vector3 velocity_;
  Vector3 searchedDestination_;
  std::vector<Vector3> corners_;
  std::size_t next_ = 0;  // the corner walked towards
};

}  // namespace engine
