/*
 * Fills the offer cards of a draft level and animates them. Init stores the level handler first,
 * because SetReferences reads the level through it and then pairs offers, card labels and pick
 * buttons by index. Appear and Disappear switch isShown, which DraftPickButton::DraftTeam checks
 * before it accepts a click. Once a pick is made, ShowSelected uses the buttons' IsClicked to
 * choose the icon that grows and the one that fades; the growing icon later calls back into
 * EnableVipLight.
 */
#include "minigames/skill/draftoffer/DraftOfferUIHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "minigames/skill/draftoffer/DraftOfferMiniGameSceneLevelHandler.h"
#include "minigames/skill/draftoffer/DraftPickButton.h"

namespace RuzaduVaved::DraftOffer {

namespace {
// A label left unassigned on a card is skipped and the card's other labels are still filled.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void DraftOfferUIHandler::Init(DraftOfferMiniGameSceneLevelHandler* handler) {
  sceneLevelHandler = handler;
  SetReferences();
  // Needs neither handler nor level, so the glow is hidden even when SetReferences returned early.
  EnableVipLight(false);
}

void DraftOfferUIHandler::SetReferences() {
  DraftOfferSceneLevel* level = sceneLevelHandler ? sceneLevelHandler->Level() : nullptr;
  if (!level) return;
  const auto& teams = level->teamAssets;
  // The shortest list bounds the loop, so each index below is valid in all three. With 3 offers, 2
  // cards and 3 buttons, cards is 2: two offers are shown and the error is logged. Cards or
  // buttons beyond the number of offers are left as they are and not reported.
  std::size_t cards = std::min({teams.size(), references.size(), draftPickButtons.size()});
  if (cards < teams.size()) {
    engine::Log::Error("DraftOfferUIHandler: " + std::to_string(teams.size()) + " offers but " +
                       std::to_string(references.size()) + " cards and " + std::to_string(draftPickButtons.size()) +
                       " pick buttons; only " + std::to_string(cards) + " offers are shown");
  }
  for (std::size_t i = 0; i < cards; ++i) {
    const DraftData* data = teams[i].draftData.get();
    if (!data) {
      engine::Log::Error("DraftOfferUIHandler: offer " + std::to_string(i) + " has no draft data");
      continue;
    }
    const DraftData::DraftOfferData& offer = data->draftOfferData;
    References& card = references[i];
    // The sprite has to be in place before SetTeam below, which sets the icon to its native size;
    // the other way round it would take the size of the previous sprite.
    if (card.teamIcon) card.teamIcon->SetSprite(offer.Team().TeamIcon());
    Show(card.teamNames, offer.Team().TeamName());
    Show(card.offer.headerText, offer.Offer().HeaderText());
    Show(card.offer.offerText, offer.Offer().OfferText());
    Show(card.championship.headerText, offer.Championship().HeaderText());
    Show(card.championship.championshipText, offer.Championship().ChampionshipText());
    Show(card.Position.headerText, offer.Position().HeaderText());
    Show(card.Position.positionText, offer.Position().PositionText());
    if (DraftPickButton* button = draftPickButtons[i].get()) {
      button->Init(sceneLevelHandler.get());
      button->SetReferencedTeamID(offer.Team().TeamID());
      button->SetTeam(card.teamIcon.get());
    }
  }
}

void DraftOfferUIHandler::EnableVipLight(bool isEnabled) {
  if (!vipLight) return;
  // Showing eases to an alpha of 0.2 over 0.25 seconds, hiding goes to 0 with no duration.
  engine::Tweens::Fade(vipLight.get(), isEnabled ? 0.2f : 0.0f, isEnabled ? 0.25f : 0.0f)
      .SetEase(engine::Ease::OutBack);
}

void DraftOfferUIHandler::Appear() {
  // Set before the tween runs, so a pick already counts while the cards are still growing.
  isShown = true;
  appearTween.Kill();
  // The start callback gets its own copy of the reference instead of this, so it does not touch
  // the handler when it runs.
  engine::Ref<engine::Image> back = background;
  appearTween = engine::Tweens::Scale(transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack).OnStart([back] {
    if (back) engine::Tweens::Scale(back->transform(), 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
  });
}

void DraftOfferUIHandler::Disappear() {
  isShown = false;
  disappearTween.Kill();
  engine::Ref<engine::Image> back = background;
  disappearTween = engine::Tweens::Scale(transform(), 0.0f, 0.0f).SetEase(engine::Ease::InOutSine).OnStart([back] {
    if (back) engine::Tweens::Scale(back->transform(), 0.0f, 0.0f).SetEase(engine::Ease::OutBack);
  });
}

void DraftOfferUIHandler::ShowSelected() {
  auto picked = std::find_if(draftPickButtons.begin(), draftPickButtons.end(),
                             [](const engine::Ref<DraftPickButton>& b) { return b && b->IsClicked(); });
  if (picked != draftPickButtons.end()) (*picked)->ScaleUpSelectedTeamIcon();
  // Only the first unclicked button is faded: with A, B and C and B clicked, B's icon grows, A's
  // fades and C's stays. With no click at all nothing grows, but A's icon still fades.
  auto other = std::find_if(draftPickButtons.begin(), draftPickButtons.end(),
                            [](const engine::Ref<DraftPickButton>& b) { return b && !b->IsClicked(); });
  if (other != draftPickButtons.end()) (*other)->FadeOutUnSelectedTeamIcon();
}

}  // namespace RuzaduVaved::DraftOffer
