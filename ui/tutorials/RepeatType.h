#pragma once

namespace RuzaduVaved::TutorialSystem {

// How a hand animation loops: back and forth, or from the start again after fading out.
enum class RepeatType { PingPong = 0, Restart = 1 };

}  // namespace RuzaduVaved::TutorialSystem
