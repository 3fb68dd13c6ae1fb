#pragma once

namespace RuzaduVaved::Framework::Common {

// How a level ended, as the level events report it.
enum class EndType { Success = 0, Fail = 1, Quit = 2, Skip = 3 };

}  // namespace RuzaduVaved::Framework::Common
