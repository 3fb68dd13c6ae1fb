/*
 * Hands the part's skinned renderer and outfit type to the manager, and does nothing when none is
 * found.
 */
#include "character/team/TopOutfitController.h"

#include "character/team/TeamUniformManager.h"

namespace RuzaduVaved {

void TopOutfitController::Init() {
  if (TeamUniformManager* manager = Manager()) manager->SetTopOufit(SkinnedRenderer(), outfitType);
}

}  // namespace RuzaduVaved
