/*
 * Tells a mock popup from the native tracking one.
 */
#pragma once

namespace RuzaduVaved::Framework::AppTracking {

enum class PopupType { Mock = 0, NativeAppTracking = 1 };

}  // namespace RuzaduVaved::Framework::AppTracking
