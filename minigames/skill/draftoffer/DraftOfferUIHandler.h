#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace RuzaduVaved::DraftOffer {

class DraftOfferMiniGameSceneLevelHandler;
class DraftPickButton;

// The offer cards: one per team of the level, filled from its offer, with a pick button each,
// and the glow behind the picked team.
class DraftOfferUIHandler : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftOfferUIHandler";

  struct Offer {
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> offerText;
    engine::Text* HeaderText() const { return headerText.get(); }
    engine::Text* OfferText() const { return offerText.get(); }
  };
  struct Championship {
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> championshipText;
    engine::Text* HeaderText() const { return headerText.get(); }
    engine::Text* ChampionshipText() const { return championshipText.get(); }
  };
  struct Position {
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> positionText;
    engine::Text* HeaderText() const { return headerText.get(); }
    engine::Text* PositionText() const { return positionText.get(); }
  };
  // The labels of one card.
  struct References {
    engine::Ref<engine::Image> teamIcon;
    engine::Ref<engine::Text> teamNames;
    DraftOfferUIHandler::Offer offer;
    DraftOfferUIHandler::Championship championship;
    DraftOfferUIHandler::Position Position;
  };

  // Keeps the level handler, fills the cards and hides the glow.
  void Init(DraftOfferMiniGameSceneLevelHandler* sceneLevelHandler);
  // Card i shows the offer of the level's team i; its pick button takes that team.
  void SetReferences();
  void EnableVipLight(bool isEnabled);
  void Appear();
  void Disappear();
  // The picked team's icon moves to the middle and grows, the first other one fades out.
  void ShowSelected();

  const std::vector<engine::Ref<DraftPickButton>>& DraftPickButtons() const { return draftPickButtons; }
  engine::Image* VIPLight() const { return vipLight.get(); }
  // Between Appear and Disappear: the cards are up and a pick counts.
  bool IsShown() const { return isShown; }

  // Editor data.
  engine::Ref<engine::Image> background;
  std::vector<engine::Ref<DraftPickButton>> draftPickButtons;
  engine::Ref<engine::Image> vipLight;
  std::vector<References> references;

 private:
  engine::Ref<DraftOfferMiniGameSceneLevelHandler> sceneLevelHandler;
  engine::Tween appearTween;
  engine::Tween disappearTween;
  bool isShown = false;
};

}  // namespace RuzaduVaved::DraftOffer
