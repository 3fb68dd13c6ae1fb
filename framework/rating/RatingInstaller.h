/*
 * Declares the installer through which a container gets the rating service.
 */
#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Rating {

// Binds one RatingService.
class RatingInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace RuzaduVaved::Framework::Rating
