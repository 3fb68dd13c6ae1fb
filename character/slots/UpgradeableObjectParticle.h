#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace RuzaduVaved {

// The effect played when an item of a material-fade slot is picked.
struct UpgradeableObjectParticle {
  std::string objectId;
  engine::Ref<engine::ParticleSystem> selectedParticle;
};

}  // namespace RuzaduVaved
