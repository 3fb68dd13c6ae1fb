/*
 * Hands the helmet's mesh renderer and filter to the uniform manager, if one is found.
 */
#include "character/team/HelmetController.h"

#include "character/team/TeamUniformManager.h"

namespace RuzaduVaved {

void HelmetController::Init() {
  if (TeamUniformManager* manager = Manager()) manager->SetHelmet(Renderer(), Filter());
}

}  // namespace RuzaduVaved
