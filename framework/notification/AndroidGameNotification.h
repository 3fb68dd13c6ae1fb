#pragma once

#include "engine/platform/LocalNotification.h"
#include "framework/notification/IGameNotification.h"

namespace RuzaduVaved::Framework::Notification {

// A notification of the Android platform: the system's notification data, with the id and the
// delivery time absent until they are given.
class AndroidGameNotification final : public IGameNotification {
 public:
  AndroidGameNotification() = default;
  // One the system holds already (delivered or opened).
  explicit AndroidGameNotification(const engine::LocalNotification& delivered);

  std::optional<int> Id() const override { return id; }
  void Id(std::optional<int> value) override { id = value; }
  const std::string& Title() const override { return data.title; }
  void Title(std::string value) override { data.title = std::move(value); }
  const std::string& Body() const override { return data.text; }
  void Body(std::string value) override { data.text = std::move(value); }
  const std::string& Subtitle() const override { return data.subtitle; }
  void Subtitle(std::string value) override { data.subtitle = std::move(value); }
  const std::string& Data() const override { return data.data; }
  void Data(std::string value) override { data.data = std::move(value); }
  const std::string& Group() const override { return data.group; }
  void Group(std::string value) override { data.group = std::move(value); }
  std::optional<int> BadgeNumber() const override { return data.number; }
  void BadgeNumber(std::optional<int> value) override { data.number = value; }
  bool ShouldAutoCancel() const override { return data.autoCancel; }
  void ShouldAutoCancel(bool value) override { data.autoCancel = value; }
  std::optional<Time> DeliveryTime() const override { return deliveryTime; }
  void DeliveryTime(std::optional<Time> value) override { deliveryTime = value; }
  bool Scheduled() const override { return scheduled; }
  const std::string& SmallIcon() const override { return data.smallIcon; }
  void SmallIcon(std::string value) override { data.smallIcon = std::move(value); }
  const std::string& LargeIcon() const override { return data.largeIcon; }
  void LargeIcon(std::string value) override { data.largeIcon = std::move(value); }

  // The channel it goes to; the platform's default channel when empty.
  std::string DeliveredChannel;

  // What the system is handed: the data with the id, channel and fire time filled in.
  engine::LocalNotification ForSystem(const std::string& defaultChannel, Time now) const;
  void MarkScheduled(int systemId);

 private:
  engine::LocalNotification data;
  std::optional<int> id;
  std::optional<Time> deliveryTime;
  bool scheduled = false;
};

}  // namespace RuzaduVaved::Framework::Notification
