#pragma once

namespace content {

// The stats' targets per draft, the won menu's stat row looks and the profile's stat bars, as
// data assets under their resource names.
void RegisterCareerAssets();

}  // namespace content
