#pragma once

#include "engine/di/Installer.h"

namespace RuzaduVaved::Framework::Ads::Installers {

// The ad service installer that the start-up runs into the framework's container in its step
// "ads_service_install": it binds the ad-unit ids, the mediation adapter's ad objects and one
// IAdService as single instances. The ad layer binds its installer to this contract in the
// framework's container (or a parent of it).
class IAdServiceInstaller : public engine::Installer {};

}  // namespace RuzaduVaved::Framework::Ads::Installers
