/*
 * Numbers the faces a popup can show; written-out values survive a reordering of the list.
 */
#pragma once

namespace RuzaduVaved::FeedbackSystem {

enum class EmojiType {
  BeamingFace = 0,
  HeartEyes = 1,
  NerdFace = 2,
  PartyFace = 3,
  SmilingFace = 4,
  CryingFace = 5,
  RollingEyes = 6,
  LoudlyCrying = 7,
  WearyFace = 8,
};

}  // namespace RuzaduVaved::FeedbackSystem
