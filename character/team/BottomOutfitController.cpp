/*
 * Hands the trousers' skinned renderer and outfit type to the uniform manager, if one is found.
 */
#include "character/team/BottomOutfitController.h"

#include "character/team/TeamUniformManager.h"

namespace RuzaduVaved {

void BottomOutfitController::Init() {
  if (TeamUniformManager* manager = Manager()) manager->SetBottomOutfit(SkinnedRenderer(), outfitType);
}

}  // namespace RuzaduVaved
