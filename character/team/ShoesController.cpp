/*
 * Hands the shoes' skinned renderer and outfit type to the uniform manager, if one is found.
 */
#include "character/team/ShoesController.h"

#include "character/team/TeamUniformManager.h"

namespace RuzaduVaved {

void ShoesController::Init() {
  if (TeamUniformManager* manager = Manager()) manager->SetShoesOutfit(SkinnedRenderer(), outfitType);
}

}  // namespace RuzaduVaved
