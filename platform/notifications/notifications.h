#pragma once
// Local notifications: channels, scheduling with a fire time on the device's local
// clock, and cancelling. A scheduled notification whose fire time has passed is
// displayed until cancelled.
#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 4 is high
  bool showsBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 1;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  engine::DateTime fireTime;  // local time
  int style = 0;
  int number = 0;
  bool autoCancel = false;
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  Notification notification;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // Registering a channel again updates it.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  // The new notification's id, or -1 (logged) when its channel is not registered.
  virtual int Send(const Notification& notification, const std::string& channelId) = 0;
  // Pending notifications, soonest first.
  virtual std::vector<ScheduledNotification> Scheduled() = 0;
  virtual std::vector<ScheduledNotification> Displayed() = 0;
};

}  // namespace platform
