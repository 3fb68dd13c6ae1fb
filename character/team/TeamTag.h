#pragma once

namespace RuzaduVaved {

// The teams the player can be drafted by.
enum class TeamTag { ZORVIK = 0, LIONS = 1, SPARTANS = 2, GOATS = 3, MANS = 4, PANDAS = 5, HORSES = 6, BULLS = 7, REAPERS = 8 };

}  // namespace RuzaduVaved
