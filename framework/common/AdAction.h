#pragma once

namespace RuzaduVaved::Framework::Common {

// What happened to an ad; 0 to 6 are the analytics SDK's own numbers.
enum class AdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };

}  // namespace RuzaduVaved::Framework::Common
