/*
 * Bit flags for handling queued notifications, and a test for them.
 */
#pragma once

namespace RuzaduVaved::Framework::Notification {

enum class OperatingMode {
  NoQueue = 0,
  Queue = 1,
  ClearOnForegrounding = 2,
  RescheduleAfterClearing = 4,
  QueueAndClear = Queue | ClearOnForegrounding,
  QueueClearAndReschedule = Queue | ClearOnForegrounding | RescheduleAfterClearing,
};

// Needs all bits of flag: QueueAndClear is 3, and 3 & 4 is 0, so it lacks RescheduleAfterClearing.
constexpr bool HasFlag(OperatingMode mode, OperatingMode flag) {
  return (static_cast<int>(mode) & static_cast<int>(flag)) == static_cast<int>(flag);
}

}  // namespace RuzaduVaved::Framework::Notification
