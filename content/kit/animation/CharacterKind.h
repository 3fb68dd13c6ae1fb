#pragma once

namespace content::kit {

// The kinds of characters the kit spawns; each has an animator controller of its own.
enum class CharacterKind { Player = 0, Teammate, Opponent, CrowdMember, Cheerleader, Coach, Count };

inline const char* CharacterKindName(CharacterKind kind) {
  switch (kind) {
    case CharacterKind::Player: return "Player";
    case CharacterKind::Teammate: return "Teammate";
    case CharacterKind::Opponent: return "Opponent";
    case CharacterKind::CrowdMember: return "CrowdMember";
    case CharacterKind::Cheerleader: return "Cheerleader";
    case CharacterKind::Coach: return "Coach";
    default: return "";
  }
}

}  // namespace content::kit
