#pragma once

namespace RuzaduVaved::Framework::Common {

// How a level was started, as the level events report it.
enum class StartType { First = 0, Retry = 1, Continue = 2 };

}  // namespace RuzaduVaved::Framework::Common
