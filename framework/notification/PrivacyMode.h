/*
 * Three privacy levels with fixed numbers from -1 to 1.
 */
#pragma once

namespace RuzaduVaved::Framework::Notification {

enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

}  // namespace RuzaduVaved::Framework::Notification
