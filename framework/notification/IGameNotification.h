/*
 * Gives the notification service a platform-neutral view of a notification, with a getter and
 * setter pair for each property except the scheduled state. Optional values distinguish "not
 * given" from a real value such as 0.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/WallClock.h"

namespace RuzaduVaved::Framework::Notification {

// One local notification of the platform. Delivery times are local (engine::WallClock::LocalNow).
class IGameNotification {
 public:
  using Time = engine::WallClock::TimePoint;

  virtual ~IGameNotification() = default;

  // Absent until the service, the caller or the system supplies one; pending entries are matched
  // and cancelled by it.
  virtual std::optional<int> Id() const = 0;
  virtual void Id(std::optional<int> value) = 0;
  virtual const std::string& Title() const = 0;
  virtual void Title(std::string value) = 0;
  virtual const std::string& Body() const = 0;
  virtual void Body(std::string value) = 0;
  virtual const std::string& Subtitle() const = 0;
  virtual void Subtitle(std::string value) = 0;
  virtual const std::string& Data() const = 0;
  virtual void Data(std::string value) = 0;
  virtual const std::string& Group() const = 0;
  virtual void Group(std::string value) = 0;
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void BadgeNumber(std::optional<int> value) = 0;
  virtual bool ShouldAutoCancel() const = 0;
  virtual void ShouldAutoCancel(bool value) = 0;
  // Without a time the service hands the notification to the platform at once instead of queueing
  // it.
  virtual std::optional<Time> DeliveryTime() const = 0;
  virtual void DeliveryTime(std::optional<Time> value) = 0;
  // Has no setter here: the platform's implementation records it once the system has accepted the
  // notification.
  virtual bool Scheduled() const = 0;
  virtual const std::string& SmallIcon() const = 0;
  virtual void SmallIcon(std::string value) = 0;
  virtual const std::string& LargeIcon() const = 0;
  virtual void LargeIcon(std::string value) = 0;
};

}  // namespace RuzaduVaved::Framework::Notification
