#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/ParticleSystem.h"

namespace RuzaduVaved::FootballKick {

// The space between the uprights above the crossbar: a body passing through it sets off the
// celebration. The kick's result does not depend on it.
class GoalPost : public engine::Behaviour, public engine::ITriggerHandler {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.FootballKick.GoalPost";

  void OnTriggerEnter(engine::Collider* other) override;

  // Editor data.
  engine::Ref<engine::ParticleSystem> successParticle;
};

}  // namespace RuzaduVaved::FootballKick
