#pragma once

namespace content {

// The stats' targets per draft, the won menu's stat row looks, the profile's stat bars and the
// outfit categories, as data assets under their resource names.
void RegisterCareerAssets();

}  // namespace content
