/*
 * Tracking permission states, numbered like iOS's ATTrackingManager.AuthorizationStatus.
 */
#pragma once

namespace RuzaduVaved::Framework::Common {

enum class AppTrackingResult { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

}  // namespace RuzaduVaved::Framework::Common
