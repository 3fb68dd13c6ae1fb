#pragma once

namespace RuzaduVaved {

// What a uniform part wears: its own look, the match uniform, or the training kit (whose back
// number is hidden).
enum class OutfitType { Default = 0, Team = 1, Training = 2 };

}  // namespace RuzaduVaved
