#pragma once

namespace RuzaduVaved {

// The two opponent teams.
enum class AITeamTag { EnemyTeamOne = 0, EnemyTeamTwo = 1 };

}  // namespace RuzaduVaved
