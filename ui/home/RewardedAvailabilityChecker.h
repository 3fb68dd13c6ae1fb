#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace RuzaduVaved {

// Shows one group of objects while a rewarded video is ready and the other while none is.
class RewardedAvailabilityChecker : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.RewardedAvailabilityChecker";

  RewardedAvailabilityChecker() = default;
  RewardedAvailabilityChecker(const RewardedAvailabilityChecker& other);
  void OnCloned(const engine::CloneMap& map) override;

  // Editor data.
  std::vector<engine::Ref<engine::GameObject>> onRewardedObjects;
  std::vector<engine::Ref<engine::GameObject>> offRewardedObjects;

  void Apply(bool hasRewarded);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventToken availability;
};

}  // namespace RuzaduVaved
