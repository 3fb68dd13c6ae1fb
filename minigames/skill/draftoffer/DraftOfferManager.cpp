/*
 * Finds the character's animator when first needed and fires its approve trigger, doing nothing if
 * there is none.
 */
#include "minigames/skill/draftoffer/DraftOfferManager.h"

#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"

namespace RuzaduVaved::DraftOffer {

void DraftOfferManager::Init(DraftOfferMiniGameHandler* handler) { miniGameHandler = handler; }

engine::Animator* DraftOfferManager::Animator() {
  // A failed search is not remembered, so the next call looks again.
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  return animator.get();
}

void DraftOfferManager::PlayApproveAnimation() {
  if (engine::Animator* anim = Animator()) anim->SetTrigger(approveHash);
}

}  // namespace RuzaduVaved::DraftOffer
