#pragma once

namespace RuzaduVaved::Framework::Ads {

// The mediations an ad installer can choose; this game always runs on MAX.
enum class MediationType { MAX = 0, Parlen = 1, Ironsource = 2 };

}  // namespace RuzaduVaved::Framework::Ads
