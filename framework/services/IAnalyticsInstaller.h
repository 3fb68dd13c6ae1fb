#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Analytics {

// The analytics installer that the framework installer runs: it binds the analytics hub (as
// IZorvikAnalytics), its day-index tracker and the SDK wrappers the start-up calls
// (IGameAnalyticsWrapper, IFirebaseAppWrapper, IFirebaseCrashlyticsWrapper). The analytics
// layer binds its installer to this contract in the framework's container (or a parent of it).
class IAnalyticsInstaller : public engine::Installer {};

}  // namespace RuzaduVaved::Framework::Analytics
