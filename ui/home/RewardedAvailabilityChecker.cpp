/*
 * Switches two groups of objects in opposite directions as rewarded videos come and go. It listens
 * only while enabled: OnEnable applies the present state and subscribes, and OnDisable gives the
 * subscription back.
 */
#include "ui/home/RewardedAvailabilityChecker.h"

#include "engine/core/GameObject.h"
#include "framework/facade/ZorvikFramework.h"

namespace RuzaduVaved {

using Framework::ZorvikFramework;

RewardedAvailabilityChecker::RewardedAvailabilityChecker(const RewardedAvailabilityChecker& other)
    : engine::Behaviour(other), onRewardedObjects(other.onRewardedObjects), offRewardedObjects(other.offRewardedObjects) {}

void RewardedAvailabilityChecker::OnCloned(const engine::CloneMap& map) {
  for (auto& o : onRewardedObjects) o = map.Remap(o.get());
  for (auto& o : offRewardedObjects) o = map.Remap(o.get());
}

void RewardedAvailabilityChecker::OnEnable() {
  // The event tells of changes only, so the state at this moment has to be read once.
  Apply(ZorvikFramework::HasRewardedVideo());
  // Drops a token still held, so that enabling twice doesn't leave two subscriptions.
  ZorvikFramework::OnRewardedAvailabilityChanged.Unsubscribe(availability);
  availability = ZorvikFramework::OnRewardedAvailabilityChanged.Subscribe(this, &RewardedAvailabilityChecker::Apply);
}

void RewardedAvailabilityChecker::OnDisable() {
  ZorvikFramework::OnRewardedAvailabilityChanged.Unsubscribe(availability);
  availability = {};
}

void RewardedAvailabilityChecker::Apply(bool hasRewarded) {
  for (auto& o : onRewardedObjects) {
    // Empty entries are skipped.
    if (o) o->SetActive(hasRewarded);
  }
  for (auto& o : offRewardedObjects) {
    if (o) o->SetActive(!hasRewarded);
  }
}

}  // namespace RuzaduVaved
