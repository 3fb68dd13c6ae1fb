/*
 * Holds the texts, team id and icon of one draft offer as an asset. Four small structs, one for
 * each part of the offer, are gathered in DraftOfferData, and the asset carries a single one of
 * those. The accessors hand out const references into the asset, so a caller that may outlive it
 * has to copy.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/render/Sprite.h"

namespace RuzaduVaved::DraftOffer {

// One team's offer in a draft: the club, the money, its championships and the position.
class DraftData : public engine::Asset {
 public:
  static constexpr std::string_view kTypeName = "RuzaduVaved.DraftOffer.DraftData";

  struct Team {
    std::string teamName;
    // The id of a team of the uniform catalogue.
    std::string teamID;
    // Shared ownership: a copied pointer keeps the sprite alive after this struct is gone.
    std::shared_ptr<engine::Sprite> teamIcon;
    const std::string& TeamName() const { return teamName; }
    const std::string& TeamID() const { return teamID; }
    const std::shared_ptr<engine::Sprite>& TeamIcon() const { return teamIcon; }
  };
  struct Offer {
    std::string headerText;
    std::string offerText;
    const std::string& HeaderText() const { return headerText; }
    const std::string& OfferText() const { return offerText; }
  };
  struct Championship {
    std::string headerText;
    std::string championshipText;
    const std::string& HeaderText() const { return headerText; }
    const std::string& ChampionshipText() const { return championshipText; }
  };
  struct Position {
    std::string headerText;
    std::string positionText;
    const std::string& HeaderText() const { return headerText; }
    const std::string& PositionText() const { return positionText; }
  };
  // The part types are written with DraftData:: because the accessors below reuse their names; a
  // plain Team would change its meaning inside this struct, which C++ does not allow.
  struct DraftOfferData {
    DraftData::Team team;
    DraftData::Offer offer;
    DraftData::Championship championship;
    DraftData::Position position;
    const DraftData::Team& Team() const { return team; }
    const DraftData::Offer& Offer() const { return offer; }
    const DraftData::Championship& Championship() const { return championship; }
    const DraftData::Position& Position() const { return position; }
  };

  DraftOfferData draftOfferData;
};

}  // namespace RuzaduVaved::DraftOffer
