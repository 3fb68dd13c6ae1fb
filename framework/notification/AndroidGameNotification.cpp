/*
 * Converts between the system's notification record and the framework's object, keeping the id and
 * delivery time outside the record so that they can be absent.
 */
#include "framework/notification/AndroidGameNotification.h"

namespace RuzaduVaved::Framework::Notification {

AndroidGameNotification::AndroidGameNotification(const engine::LocalNotification& delivered)
    : DeliveredChannel(delivered.channelId),
      data(delivered),
      id(delivered.id),
      deliveryTime(delivered.fireTime),
      scheduled(true) {}

engine::LocalNotification AndroidGameNotification::ForSystem(const std::string& defaultChannel, Time now) const {
  engine::LocalNotification out = data;
  // Only the copy is filled in. An absent id goes out as 0, and an absent delivery time becomes
  // now.
  out.id = id.value_or(0);
  out.channelId = DeliveredChannel.empty() ? defaultChannel : DeliveredChannel;
  out.fireTime = deliveryTime.value_or(now);
  return out;
}

void AndroidGameNotification::MarkScheduled(int systemId) {
  id = systemId;
  scheduled = true;
}

}  // namespace RuzaduVaved::Framework::Notification
