/*
 * Registers the rating service with the container as a single instance shared by its users.
 */
#include "framework/rating/RatingInstaller.h"

#include "engine/di/DiContainer.h"
#include "framework/rating/RatingService.h"

namespace RuzaduVaved::Framework::Rating {

void RatingInstaller::InstallBindings(engine::DiContainer& container) { container.Bind<RatingService>().AsSingle(); }

}  // namespace RuzaduVaved::Framework::Rating
