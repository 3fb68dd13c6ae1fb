/*
 * Lists four notification styles with fixed numbers; 1 is unused.
 */
#pragma once

namespace RuzaduVaved::Framework::Notification {

enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };

}  // namespace RuzaduVaved::Framework::Notification
