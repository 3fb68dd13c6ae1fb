#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace RuzaduVaved {
class CharacterStatsService;
}

namespace RuzaduVaved::DraftOffer {

class DraftOfferMiniGameHandler;
class DraftOfferMiniGameSceneLevelHandler;

// The pick button of one offer card. Its DraftTeam is the card button's click: the first pick of
// the level drafts the player into the card's team and writes his career.
class DraftPickButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftPickButton";

  void DraftTeam();
  // Age, championship count, team and draft index, in that order.
  void SetCharacterStats(const std::string& team);
  void ScaleUpSelectedTeamIcon();
  void FadeOutUnSelectedTeamIcon();

  void Init(DraftOfferMiniGameSceneLevelHandler* handler);
  void SetMiniGame(DraftOfferMiniGameHandler* handler);
  void SetReferencedTeamID(const std::string& teamID) { referencedTeamID = teamID; }
  void SetTeam(engine::Image* image);

  const std::string& ReferencedTeamID() const { return referencedTeamID; }
  bool IsClicked() const { return isClicked; }
  engine::Image* SelectedTeam() const { return selectedTeam.get(); }

 private:
  CharacterStatsService* Stats();

  engine::Ref<DraftOfferMiniGameSceneLevelHandler> sceneLevelHandler;
  engine::Ref<DraftOfferMiniGameHandler> miniGameHandler;
  std::string referencedTeamID;
  bool isClicked = false;
  engine::Ref<engine::Image> selectedTeam;
  engine::Ref<CharacterStatsService> characterStatsService;
};

}  // namespace RuzaduVaved::DraftOffer
