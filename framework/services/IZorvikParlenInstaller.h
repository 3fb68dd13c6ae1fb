#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Backend {

// The back-end installer that the framework installer runs: it binds the back-end wrappers (as
// IParlenHandler, IParlenSessionService, IParlenAnalyticsService, IParlenAssetsService,
// IParlenPrivacyService, IParlenAppConfiguration, IParlenPlayerCommService and
// IParlenLiveOpsCalendar) and the tracking-transparency service as the IAppTrackingService.
// The back-end layer binds its installer to this contract in the framework's container (or a
// parent of it).
class IZorvikParlenInstaller : public engine::Installer {};

}  // namespace RuzaduVaved::Framework::Backend
