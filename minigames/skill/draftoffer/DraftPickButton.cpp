/*
 * Turns a click on an offer card into the draft of the level. DraftOfferUIHandler::SetReferences
 * supplies the level handler, the team ID and the icon, while the mini game comes separately
 * through SetMiniGame; without either handler DraftTeam ignores the click. The flag on the level
 * handler is shared by the level's buttons, so the first accepted pick shuts out the others, and
 * isClicked marks the button that took it.
 */
#include "minigames/skill/draftoffer/DraftPickButton.h"

#include "character/stats/CharacterStatsService.h"
#include "character/team/TeamUniformManager.h"
#include "core/registry/Zorvik.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/HapticPatterns.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameHandler.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameSceneLevelHandler.h"

namespace RuzaduVaved::DraftOffer {

CharacterStatsService* DraftPickButton::Stats() {
  // Looked up on first use and then kept; a failed lookup leaves the reference empty, so the next
  // call tries again.
  if (!characterStatsService) characterStatsService = Zorvik::GetService<CharacterStatsService>();
  return characterStatsService.get();
}

void DraftPickButton::Init(DraftOfferMiniGameSceneLevelHandler* handler) { sceneLevelHandler = handler; }

void DraftPickButton::SetMiniGame(DraftOfferMiniGameHandler* handler) { miniGameHandler = handler; }

void DraftPickButton::SetTeam(engine::Image* image) {
  // Null is accepted: the two icon methods below then do nothing.
  selectedTeam = image;
  if (image) image->SetNativeSize();
}

void DraftPickButton::DraftTeam() {
  if (!sceneLevelHandler || sceneLevelHandler->IsDraftButtonClicked()) return;
  // Only the cards the player can see take a pick.
  if (!miniGameHandler || !miniGameHandler->IsStarted() || !miniGameHandler->DraftOffer() ||
      !miniGameHandler->DraftOffer()->IsShown()) {
    return;
  }
  // Both flags are set before any other work, so a click that arrives while the pick is being
  // processed is refused.
  sceneLevelHandler->IsDraftButtonClicked(true);
  isClicked = true;
  engine::HapticPatterns::PlayPreset(engine::HapticPatterns::PresetType::MediumImpact);
  // A missing manager is logged but does not undo the pick: the stats are still written and the
  // approval is still raised.
  if (TeamUniformManager* uniforms = sceneLevelHandler->TeamUniformManager()) {
    uniforms->SetDraftedTeam(referencedTeamID);
  } else {
    engine::Log::Error("DraftPickButton: no team uniform manager for the drafted team " + referencedTeamID);
  }
  SetCharacterStats(referencedTeamID);
  // Raised last, so listeners run after the drafted team and the stats have been dealt with.
  miniGameHandler->OnApprove.Raise();
}

void DraftPickButton::SetCharacterStats(const std::string& team) {
  CharacterStatsService* stats = Stats();
  if (!stats) {
    engine::Log::Error("DraftPickButton: no character stats service for the draft by " + team);
    return;
  }
  stats->SetAge();
  stats->SetChampionship();
  stats->SetTeam(team);
  stats->SetDraftIndex();
}

void DraftPickButton::ScaleUpSelectedTeamIcon() {
  if (!selectedTeam) return;
  engine::Ref<engine::Image> icon = selectedTeam;
  engine::Ref<DraftOfferMiniGameHandler> handler = miniGameHandler;
  // The scale starts together with the 0.1 second slide, not after it, and the glow waits for the
  // scale to complete, about 0.25 seconds after the slide begins. The callbacks hold references of
  // their own and test them, because they run after this method has returned.
  engine::Tweens::AnchorPosX(icon->rectTransform(), 540.0f, 0.1f)
      .SetEase(engine::Ease::Linear)
      .OnStart([icon, handler] {
        if (!icon) return;
        engine::Tweens::Scale(icon->transform(), 1.2f, 0.25f).SetEase(engine::Ease::OutBack).OnComplete([handler] {
          if (handler && handler->DraftOffer()) handler->DraftOffer()->EnableVipLight(true);
        });
      });
}

void DraftPickButton::FadeOutUnSelectedTeamIcon() {
  if (selectedTeam) engine::Tweens::Fade(selectedTeam.get(), 0.0f, 0.1f).SetEase(engine::Ease::Linear);
}

}  // namespace RuzaduVaved::DraftOffer
