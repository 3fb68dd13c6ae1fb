/*
 * Turns a stat's freshly read value and target into a fill ratio. Init chooses the stat and raises
 * the flag that the view checks before it asks for the ratio.
 */
#include "character/stats/CharacterProfileDataController.h"

#include "character/stats/CharacterStatsService.h"

namespace RuzaduVaved {

void CharacterProfileDataController::Init(int position) {
  index = position;
  SetStatsType(position);
  initialized = true;
}

float CharacterProfileDataController::CalculateCurrentFillAmount() {
  GetRelatedData(statsType);
  if (relatedTargetAmount <= 0.0f) {
    amount = relatedData > 0 ? 1.0f : 0.0f;
  } else {
    // Not capped here: 150 over a target of 100 gives 1.5.
    amount = static_cast<float>(relatedData) / relatedTargetAmount;
  }
  return amount;
}

void CharacterProfileDataController::IncrementCurrentTargetIndex() {
  if (CharacterStatsService* stats = StatsService()) stats->SetDraftIndex();
}

}  // namespace RuzaduVaved
